// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// SvgPicture: a paint device that writes what is painted on it as SVG. Only
// what the paper drawing of a grid uses is kept: lines, rectangles and
// paths in solid colours, and text as text, so the picture stays sharp at
// any size. Qt's own SVG module would bring its image plugin into every
// start of the program; this needs nothing beyond Qt GUI.

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

namespace quilvane {

class SvgPicture : public QPaintDevice {
 public:
  SvgPicture(QSize size, const QString& title);
  ~SvgPicture() override;

  QPaintEngine* paintEngine() const override;
  // The whole document, once the painter on it has ended.
  QByteArray bytes() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  QSize size_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace quilvane
