// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The desktop's style, with the menu bar's extension arrow loaded only when
// it is first drawn. Qt loads that arrow, a PNG, when a menu bar is made,
// and its image reader then loads every installed image format plugin (and
// their libraries: TIFF, WebP, MNG...) to ask whether one of them reads
// PNG: some 1.5 MB and twenty libraries at start, for an arrow that shows
// only when the window is too narrow for its menus.

#include <QProxyStyle>

namespace quilvane {

class LazyIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace quilvane
