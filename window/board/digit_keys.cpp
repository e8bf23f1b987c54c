// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Digits from key presses, layout-independent.

#include "board/digit_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace quilvane {
namespace {

// The physical digit row and keypad. X11 and Wayland number keys as evdev
// codes plus 8; Windows by set-1 scan codes.
int DigitOfScanCode(quint32 code) {
  const QString platform = QGuiApplication::platformName();
  if (platform == "xcb" || platform.startsWith("wayland")) {
    if (code >= 10 && code <= 18) return static_cast<int>(code) - 9;
    if (code == 19) return 0;
    switch (code) {
      case 79: return 7; case 80: return 8; case 81: return 9;
      case 83: return 4; case 84: return 5; case 85: return 6;
      case 87: return 1; case 88: return 2; case 89: return 3;
      case 90: return 0;
      default: return -1;
    }
  }
  if (platform == "windows") {
    if (code >= 2 && code <= 10) return static_cast<int>(code) - 1;
    if (code == 11) return 0;
  }
  return -1;
}

int DigitOfUsShiftedSign(int key) {
  static constexpr int kSigns[] = {Qt::Key_ParenRight, Qt::Key_Exclam,     Qt::Key_At,
                                   Qt::Key_NumberSign, Qt::Key_Dollar,     Qt::Key_Percent,
                                   Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                   Qt::Key_ParenLeft};
  for (int digit = 0; digit <= 9; ++digit) {
    if (kSigns[digit] == key) return digit;
  }
  return -1;
}

}  // namespace

int DigitOfKey(const QKeyEvent& event) {
  if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) return event.key() - Qt::Key_0;
  // Keys that make no character (the keypad's arrows with Num Lock off) keep their own meaning.
  if (event.text().isEmpty()) return -1;
  const int physical = DigitOfScanCode(event.nativeScanCode());
  if (physical >= 0) return physical;
  return DigitOfUsShiftedSign(event.key());
}

}  // namespace quilvane
