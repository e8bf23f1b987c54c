// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// An icon that asks the style for itself the first time it is drawn.

#include "toolkit/lazy_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace quilvane {
namespace {

// Defers asking a style for a standard icon until Qt first paints it, sizes it or asks for a
// pixmap. Each of those calls goes through Loaded(), which fetches the icon once and keeps it.
// LazyIconStyle::standardIcon hands out such engines only for the two toolbar extension arrows.
class LazyIconEngine : public QIconEngine {
 public:
  LazyIconEngine(const QStyle* style, QStyle::StandardPixmap icon) : style_(style), icon_(icon) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Loaded().actualSize(size, mode, state);
  }
  QIconEngine* clone() const override { return new LazyIconEngine(*this); }

 private:
  QIcon Loaded() {
    // Once the style is destroyed, QPointer reads null and an empty icon comes back. A null icon
    // from the style is asked for again on the next call.
    if (loaded_.isNull() && style_) loaded_ = style_->standardIcon(icon_);
    return loaded_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap icon_;
  QIcon loaded_;
};

}  // namespace

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return QIcon(new LazyIconEngine(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace quilvane
