// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The SVG paint engine: each shape an element with its pen, brush and transform; text as <text> in its font.

#include "printing/svg_picture.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>

namespace quilvane {
namespace {

// The number of SVG units per inch, used for the millimetre metrics and for converting point
// sizes: 12 pt gives 16 px.
constexpr int kDotsPerInch = 96;  // SVG's own pixel

// Two decimals at most, without trailing zeros: "12.5", "100".
QString Number(qreal value) {
  // "12.50" trims to "12.5". "100.00" trims to "100.", then "100". The loop stops at the ".", so
  // zeros in the whole part are kept. "-0.00" ends as "-0" and is written as "0".
  QString text = QString::number(value, 'f', 2);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// HexRgb drops alpha and gives #rrggbb; alpha goes into a separate attribute through Opacity.
QString Colour(const QColor& colour) { return colour.name(QColor::HexRgb); }

// Opaque colours add no attribute. An alpha of 128 gives alphaF of about 0.502, written as "0.5".
QString Opacity(const char* name, const QColor& colour) {
  return colour.alpha() == 255 ? QString() : QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), Number(colour.alphaF()));
}

// A cubic curve in Qt is one CurveToElement followed by two CurveToDataElements. They come out as
// "C x1 y1 x2 y2 x y". Commands are joined with no separator, as in "M0 0L10 0", which SVG
// accepts.
QString PathData(const QPainterPath& path) {
  QString data;
  for (int index = 0; index < path.elementCount(); ++index) {
    const QPainterPath::Element element = path.elementAt(index);
    switch (element.type) {
      case QPainterPath::MoveToElement: data += QStringLiteral("M%1 %2").arg(Number(element.x), Number(element.y)); break;
      case QPainterPath::LineToElement: data += QStringLiteral("L%1 %2").arg(Number(element.x), Number(element.y)); break;
      case QPainterPath::CurveToElement: data += QStringLiteral("C%1 %2").arg(Number(element.x), Number(element.y)); break;
      case QPainterPath::CurveToDataElement: data += QStringLiteral(" %1 %2").arg(Number(element.x), Number(element.y)); break;
    }
  }
  return data;
}

QString CapOf(Qt::PenCapStyle cap) {
  switch (cap) {
    case Qt::SquareCap: return QStringLiteral("square");
    case Qt::RoundCap: return QStringLiteral("round");
    // FlatCap and any other style become butt, SVG's default cap.
    default: return QStringLiteral("butt");
  }
}

}  // namespace

class SvgPicture::Engine : public QPaintEngine {
 public:
  explicit Engine(QString title) : QPaintEngine(AllFeatures), title_(std::move(title)) {}

  // Clearing the body lets the same device be painted again. The size comes from the device's
  // metrics.
  bool begin(QPaintDevice* device) override {
    body_.clear();
    size_ = QSize(device->width(), device->height());
    return true;
  }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only the pen, brush and transform are tracked; the font arrives with each text item instead.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) pen_ = state.pen();
    if (dirty & DirtyBrush) brush_ = state.brush();
    if (dirty & DirtyTransform) transform_ = state.transform();
  }

  void drawPath(const QPainterPath& path) override {
    body_ += QStringLiteral("<path d=\"%1\"%2%3%4/>\n").arg(PathData(path), Fill(path.fillRule()), Stroke(), Transform());
  }
  // A polyline is drawn with the brush cleared, so an open line is never filled. The brush is
  // restored afterwards.
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count < 1) return;
    QPainterPath path(points[0]);
    for (int index = 1; index < count; ++index) path.lineTo(points[index]);
    if (mode == PolylineMode) {
      const QBrush brush = std::exchange(brush_, Qt::NoBrush);
      drawPath(path);
      brush_ = brush;
      return;
    }
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    drawPath(path);
  }
  // The grid's drawing has no pictures in it.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  // Anchored at the run's middle, so a viewer's slightly different font
  // still centres a digit in its cell.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QFont font = item.font();
    // pixelSize is -1 for fonts sized in points, which are converted at 96 units per inch: 9 pt
    // gives 12 px.
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDotsPerInch / 72;
    body_ += QStringLiteral(
                 "<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-family=\"%3, sans-serif\" font-size=\"%4\" "
                 "font-weight=\"%5\" fill=\"%6\"%7%8>%9</text>\n")
                 .arg(Number(at.x() + item.width() / 2), Number(at.y()), Escaped(font.family()), Number(pixels))
                 .arg(font.weight() >= QFont::DemiBold ? 700 : 400)
                 .arg(Colour(pen_.color()), Opacity("fill-opacity", pen_.color()), Transform(), Escaped(item.text()));
  }

  QByteArray Document() const {
    // The viewBox matches width and height, so one SVG unit equals one device pixel.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
               "viewBox=\"0 0 %1 %2\">\n<title>%3</title>\n%4</svg>\n")
        .arg(size_.width())
        .arg(size_.height())
        .arg(Escaped(title_), body_)
        .toUtf8();
  }

 private:
  QString Fill(Qt::FillRule rule) const {
    // SVG's default fill rule is nonzero, so only odd-even needs an attribute.
    if (brush_.style() == Qt::NoBrush) return QStringLiteral(" fill=\"none\"");
    const QString evenOdd = rule == Qt::OddEvenFill ? QStringLiteral(" fill-rule=\"evenodd\"") : QString();
    return QStringLiteral(" fill=\"%1\"%2%3").arg(Colour(brush_.color()), Opacity("fill-opacity", brush_.color()), evenOdd);
  }
  QString Stroke() const {
    // With no pen the stroke attributes are left out, and SVG's default is then no stroke.
    if (pen_.style() == Qt::NoPen) return {};
    return QStringLiteral(" stroke=\"%1\"%2 stroke-width=\"%3\" stroke-linecap=\"%4\"")
        .arg(Colour(pen_.color()), Opacity("stroke-opacity", pen_.color()), Number(pen_.widthF() > 0 ? pen_.widthF() : 1),
             CapOf(pen_.capStyle()));
  }
  QString Transform() const {
    if (transform_.isIdentity()) return {};
    const QTransform& t = transform_;
    // QTransform's m11, m12, m21, m22, dx, dy map in order to SVG's a b c d e f.
    return QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
        .arg(Number(t.m11()), Number(t.m12()), Number(t.m21()), Number(t.m22()), Number(t.dx()), Number(t.dy()));
  }

  QString title_;
  QSize size_;
  QString body_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

// The device owns its engine, which carries the title into the document.
SvgPicture::SvgPicture(QSize size, const QString& title) : size_(size), engine_(std::make_unique<Engine>(title)) {}
SvgPicture::~SvgPicture() = default;

QPaintEngine* SvgPicture::paintEngine() const { return engine_.get(); }

QByteArray SvgPicture::bytes() const { return engine_->Document(); }

int SvgPicture::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Millimetres come from pixels at 96 per inch: 960 px gives 254 mm.
    case PdmWidthMM: return qRound(size_.width() * 25.4 / kDotsPerInch);
    case PdmHeightMM: return qRound(size_.height() * 25.4 / kDotsPerInch);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return kDotsPerInch;
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
  }
  // Any metric not listed above reads as 0.
  return 0;
}

}  // namespace quilvane
