/*
 * Draws balloon-shaped hints and shows them in place of the platform's tool tips. Balloon
 * components register in a process-wide list, and the last one supplies the settings. Creating,
 * switching or destroying a component reinstalls the single presenter, which makes its hint window
 * when a hint is due. Showing a hint picks font and colours, sizes the window around the wrapped
 * text and lets the platform layer place it and aim the tail. Then it masks the window to the
 * balloon or paints over a grab of the screen, and an application-wide event filter hides it on
 * input.
 */
#include "widgets/balloon_hint.h"

#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "platform/application.h"

namespace widgets {
namespace {

using platform::BalloonOutline;
using platform::BalloonRect;

// ---- which balloon is in charge ----

std::vector<TBalloonHint*>& Components() {
  // Order matters: the last component in the list is the one whose settings balloons use.
  static std::vector<TBalloonHint*> components;
  return components;
}

// Hands the application's hints to one balloon window, made when a hint is
// first due and made afresh when balloons are switched on or off.
class BalloonPresenter final : public platform::HintPresenter {
 public:
  void ShowHint(QWidget& control, const QString& hint, QPoint pointer, int visibleMs) override {
    // QPointer turns null when the window is deleted, so after Renew the next hint makes a new
    // window.
    if (window_ == nullptr) window_ = new TBalloonHintWindow;
    window_->ShowHint(pointer, hint, &control, visibleMs);
  }
  void HideHint() override {
    if (window_ != nullptr) window_->HideHint();
  }
  // Deleting through the QPointer also clears it; deleting null does nothing.
  void Renew() { delete window_.data(); }

 private:
  QPointer<TBalloonHintWindow> window_;
};

BalloonPresenter& Presenter() {
  static BalloonPresenter presenter;
  return presenter;
}

// Balloons on (or the platform's tool tips back), with a new hint window.
void InstallHintWindow(bool balloons) {
  // Skipped while the application shuts down, so destroying components then makes no new window.
  if (QCoreApplication::closingDown()) return;
  Presenter().Renew();
  if (balloons) {
    platform::SetHintPresenter(&Presenter());
  } else if (platform::CurrentHintPresenter() == &Presenter()) {
    platform::SetHintPresenter(nullptr);
  }
}

// ---- looks ----

int PrimaryScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // 1024 is used when there is no primary screen.
  return screen != nullptr ? screen->geometry().width() : 1024;
}

QColor WindowFrameColor() { return QApplication::palette().color(QPalette::Shadow); }

// The kit's own hint font.
QFont DefaultHintFont() {
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  return font;
}

// Windows that can be cut to a shape on screen; elsewhere (the offscreen
// platform, compositors that shape only the input) the balloon is drawn on a
// see-through window instead.
bool PlatformShapesWindows() {
  const QString name = QGuiApplication::platformName();
  return name == "xcb" || name == "windows";
}

BalloonRect ToBalloonRect(const QRect& rect) {
  // Right and bottom are one past the last pixel: a 10 by 5 rect at (2,3) becomes left 2, top 3,
  // right 12, bottom 8.
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect ToQRect(const BalloonRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

// The pixels of body and tail: the shapes filled by pixel centres, with the
// tail's sides drawn as lines so that its thin end reaches the tip.
QImage BalloonArea(const BalloonLook& look, const BalloonOutline& outline) {
  QImage area(look.size, QImage::Format_ARGB32_Premultiplied);
  area.fill(Qt::transparent);
  QPainter painter(&area);
  // Antialiasing is off, so each pixel is either fully covered or untouched, which the alpha test
  // in BalloonPicture relies on.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const BalloonRect& b = outline.body;
  const QRectF body(b.left, b.top, b.Width(), b.Height());
  QPainterPath path;
  if (look.shape == BalloonShape::bsRoundRect) {
    const qreal radius = platform::kBalloonCornerDiameter / 2.0;
    path.addRoundedRect(body, radius, radius);
  } else {
    path.addRect(body);
  }
  const QPoint tip(outline.tip.x, outline.tip.y);
  const QPoint base1(outline.base1.x, outline.base1.y);
  const QPoint base2(outline.base2.x, outline.base2.y);
  painter.fillPath(path, Qt::black);
  QPainterPath tail;
  tail.addPolygon(QPolygonF(QList<QPointF>{tip, base1, base2, tip}));
  painter.fillPath(tail, Qt::black);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawLine(tip, base1);
  painter.drawLine(tip, base2);
  return area;
}

}  // namespace

// The outline is the balloon's own edge pixels: those with a side that
// touches the outside.
QImage BalloonPicture(const BalloonLook& look) {
  const int s = look.shadowDepth;
  const int w = look.size.width();
  const int h = look.size.height();
  const BalloonOutline outline = platform::BalloonOutlineOf({w, h}, s, look.direction);
  const QImage area = BalloonArea(look, outline);
  // Coordinates off the image count as outside, so covered pixels on the image border are always
  // edge pixels.
  const auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && qAlpha(area.pixel(x, y)) != 0;
  };
  QImage picture(look.size, QImage::Format_ARGB32_Premultiplied);
  const QRgb fill = qPremultiply(look.fill.rgba());
  const QRgb edge = qPremultiply(look.outline.rgba());
  const QRgb black = qRgba(0, 0, 0, 255);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < w; ++x) {
      QRgb pixel = 0;
      // Covered pixels are edge or fill. An uncovered pixel is shadow when the pixel s left and s
      // up is covered, so the shadow is the balloon moved s down and right: with depth 8, (20,20)
      // is shadow when (12,12) is covered.
      if (inside(x, y)) {
        const bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        pixel = border ? edge : fill;
      } else if (s > 0 && inside(x - s, y - s)) {
        // The shaded shadow is black on the dark squares of a checkerboard
        // aligned with the window's corner; what lies beneath shows through the rest.
        if (look.shadowStyle == BalloonShadowStyle::ssSolid || platform::BalloonShadePixel(x, y)) pixel = black;
      }
      line[x] = pixel;
    }
  }
  return picture;
}

void PaintBalloon(QPainter& painter, const BalloonLook& look) {
  painter.drawImage(0, 0, BalloonPicture(look));
  // The text goes into the rect the platform layer derives from the same outline, with the same
  // wrap flags that SetText measured it with.
  if (look.text.isEmpty()) return;
  const BalloonOutline outline =
      platform::BalloonOutlineOf({look.size.width(), look.size.height()}, look.shadowDepth, look.direction);
  painter.save();
  painter.setFont(look.font);
  painter.setPen(look.textColor);
  painter.drawText(ToQRect(platform::BalloonTextRect(outline)), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                   look.text);
  painter.restore();
}

// ---- settings ----

TBalloonBase::TBalloonBase(QObject* owner)
    : QObject(owner),
      borderColor_(Qt::black),
      color_(QToolTip::palette().color(QPalette::ToolTipBase)),
      font_(QApplication::font()),
      fontColor_(QApplication::palette().color(QPalette::WindowText)) {}

// Stores the value as the platform layer converts it against the primary screen's width at this
// moment; EffectiveMaxWidth converts it again for the screen in use.
void TBalloonBase::SetMaxWidth(int value) { maxWidth_ = platform::StoredBalloonMaxWidth(value, PrimaryScreenWidth()); }

int TBalloonBase::EffectiveMaxWidth(int screenWidth) const {
  return platform::EffectiveBalloonMaxWidth(maxWidth_, screenWidth);
}

// Depths outside 0..kBalloonMaxShadowDepth are clamped, so -2 becomes 0.
void TBalloonBase::SetShadowDepth(int depth) { shadowDepth_ = std::clamp(depth, 0, platform::kBalloonMaxShadowDepth); }

TBalloonHint::TBalloonHint(QObject* owner) : TBalloonBase(owner) {
  // The new component goes to the end of the list, which makes it the current settings, and
  // switching it on renews the hint window.
  Components().push_back(this);
  SetActive(true);
}

TBalloonHint::~TBalloonHint() {
  auto& components = Components();
  // Erase-remove drops every entry for this component.
  components.erase(std::remove(components.begin(), components.end(), this), components.end());
  active_ = false;
  // An older component still switched on goes on showing balloons with its own settings.
  InstallHintWindow(!components.empty() && components.back()->Active());
}

void TBalloonHint::SetActive(bool active) {
  // Each change renews the hint window, so the next hint is built afresh with the current
  // settings.
  active_ = active;
  InstallHintWindow(active);
}

void SetUpMainWindowBalloons(TBalloonBase& balloons) {
  balloons.SetStyle(BalloonStyle::hsCustom);
  balloons.SetBorderColor(Qt::black);
  balloons.SetColor(QApplication::palette().color(QPalette::Base));
  QFont font("Helv");
  font.setPixelSize(11);
  font.setBold(true);
  balloons.SetFont(font);
  balloons.SetFontColor(QApplication::palette().color(QPalette::Text));
  balloons.SetMaxWidth(-3);
  balloons.SetPosition(BalloonPosition::bpBelowRight);
  balloons.SetShape(BalloonShape::bsRoundRect);
  balloons.SetShadowDepth(8);
}

// Null when no component exists; TBalloonWindow then falls back to its own default settings.
TBalloonBase* CurrentBalloonSettings() { return Components().empty() ? nullptr : Components().back(); }

// ---- the window ----

TBalloonWindow::TBalloonWindow(TBalloonBase* settings)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      settings_(settings != nullptr ? settings : CurrentBalloonSettings()),
      defaults_() {
  setObjectName("BalloonHintWindow");
  // With the tool-tip and input-transparent flags, the balloon never takes focus or clicks, so the
  // control under the pointer keeps them.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  if (!PlatformShapesWindows()) setAttribute(Qt::WA_TranslucentBackground);
}

const TBalloonBase& TBalloonWindow::Settings() const {
  // A window made without settings took the component current at its construction; when that was
  // null it asks again on every call and uses defaults_ while no component exists.
  if (settings_ != nullptr) return *settings_;
  if (const TBalloonBase* current = CurrentBalloonSettings()) return *current;
  return defaults_;
}

void TBalloonWindow::ChooseLook() {
  const TBalloonBase& settings = Settings();
  // hsDefault and hsSystem take their font and colours from the application and tool-tip palettes;
  // only hsCustom uses the component's own. Shadow and shape come from the component in every
  // style.
  switch (settings.Style()) {
    case BalloonStyle::hsDefault:
      look_.font = DefaultHintFont();
      look_.fill = QToolTip::palette().color(QPalette::ToolTipBase);
      look_.outline = WindowFrameColor();
      look_.textColor = QApplication::palette().color(QPalette::WindowText);
      break;
    case BalloonStyle::hsCustom:
      look_.font = settings.Font();
      look_.fill = settings.Color();
      look_.outline = settings.BorderColor();
      look_.textColor = settings.FontColor();
      break;
    case BalloonStyle::hsSystem:
      look_.font = QToolTip::font();
      look_.fill = QToolTip::palette().color(QPalette::ToolTipBase);
      look_.outline = WindowFrameColor();
      look_.textColor = QToolTip::palette().color(QPalette::ToolTipText);
      break;
  }
  look_.shadowDepth = settings.ShadowDepth();
  look_.shadowStyle = settings.ShadowStyle();
  look_.shape = settings.Shape();
}

void TBalloonWindow::SetText(const QString& text) {
  look_.text = text;
  const int depth = look_.shadowDepth;
  // The width limit depends on where the pointer sits on the screen, on the maximum width for this
  // screen and on the shadow depth, so pointer_, screen_ and look_ must already be set.
  const int limit = platform::BalloonTextWidthLimit(pointer_.x(), ToBalloonRect(screen_),
                                                    Settings().EffectiveMaxWidth(screen_.width()), depth);
  const QFontMetrics metrics(look_.font, this);
  const QRect laidOut =
      metrics.boundingRect(QRect(0, 0, limit, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  const platform::BalloonSize size = platform::BalloonWindowSize({laidOut.width(), laidOut.height()}, depth);
  look_.size = QSize(size.width, size.height);
  resize(look_.size);
}

void TBalloonWindow::ActivateHint(QPoint pointer, const QString& text) {
  pointer_ = pointer;
  // Falls back to the primary screen, and to a 1024 by 768 area when no screen is known at all.
  QScreen* screen = QGuiApplication::screenAt(pointer);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  screen_ = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  // Order matters: ChooseLook sets the font and shadow depth that SetText measures with, and
  // SetText sets the size that placement needs.
  ChooseLook();
  SetText(text);
  const platform::BalloonPlacement placed = platform::PlaceBalloon(
      Settings().Position(), {pointer.x(), pointer.y()}, {look_.size.width(), look_.size.height()},
      ToBalloonRect(screen_));
  // The tail's direction is known only after placement, so the mask below is cut from a picture
  // that already points the tail the right way.
  look_.direction = placed.direction;
  const QPoint topLeft(placed.topLeft.x, placed.topLeft.y);

  const bool useRegions = Settings().Behavior().testFlag(BalloonBehaviorFlag::bbUseRegions);
  // A shaped window is used only when regions are asked for and the platform can shape windows.
  shaped_ = useRegions && PlatformShapesWindows();
  beneath_ = QPixmap();
  if (shaped_) {
    // The window exists only where the balloon and the dark squares of its
    // shadow are, so the screen beneath shows through everywhere else.
    setMask(QRegion(QBitmap::fromImage(Picture().createAlphaMask())));
  } else {
    clearMask();
    if (PlatformShapesWindows() && screen != nullptr) {
      // A plain rectangle: it shows the screen as it was beneath it.
      if (isVisible()) hide();
      // The grab is taken at the new position and size before the move, and paintEvent draws it as
      // the background.
      beneath_ = screen->grabWindow(0, topLeft.x(), topLeft.y(), look_.size.width(), look_.size.height());
    }
  }
  move(topLeft);
  show();
  update();
}

QImage TBalloonWindow::Picture() const {
  QImage picture(look_.size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  PaintBalloon(painter, look_);
  return picture;
}

void TBalloonWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!beneath_.isNull()) {
    // A grab makes the rectangle look see-through. A translucent window instead has its old
    // content cleared in Source mode before the balloon is drawn.
    painter.drawPixmap(rect(), beneath_);
  } else if (testAttribute(Qt::WA_TranslucentBackground)) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  PaintBalloon(painter, look_);
}

// ---- showing and hiding hints ----

TBalloonHintWindow::TBalloonHintWindow(TBalloonBase* settings) : TBalloonWindow(settings) {
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &TBalloonHintWindow::HideHint);
}

bool TBalloonHintWindow::ShowHint(QPoint pointer, const QString& text, QWidget* control, int visibleMs) {
  const TBalloonBase& settings = Settings();
  // With bbNoShowMouseDown, a held mouse button hides any balloon and refuses the hint, returning
  // false.
  if (settings.Behavior().testFlag(BalloonBehaviorFlag::bbNoShowMouseDown) &&
      (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0) {
    HideHint();
    return false;
  }
  // Resting again on the same control keeps the balloon where it is.
  const bool same = isVisible() && control != nullptr && control == control_ && text == Text();
  // Otherwise, with the same visible control and identical text, only the timer below is
  // restarted.
  if (!same) {
    ActivateHint(pointer, text);
    control_ = control;
    // Without regions, any pointer move after the first ends the hint; with regions it lasts while
    // the pointer stays over the control.
    messageWatch_ = !settings.Behavior().testFlag(BalloonBehaviorFlag::bbUseRegions);
    movesSeen_ = 0;
    Watch(true);
  }
  // A duration of zero or less leaves the balloon up until an event hides it.
  if (visibleMs > 0) {
    hideTimer_.start(visibleMs);
  } else {
    hideTimer_.stop();
  }
  return true;
}

void TBalloonHintWindow::HideHint() { hide(); }

void TBalloonHintWindow::hideEvent(QHideEvent* event) {
  // Hiding for any reason stops the filter and the timer and forgets the control, so the next
  // ShowHint starts afresh.
  Watch(false);
  hideTimer_.stop();
  control_ = nullptr;
  TBalloonWindow::hideEvent(event);
}

void TBalloonHintWindow::Watch(bool on) {
  // The guard installs the filter at most once and removes it only when it is installed.
  if (on == watching_) return;
  watching_ = on;
  if (on) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool TBalloonHintWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
      HideHint();
      break;
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove: {
      // Each move once: not as the window system's window gets it, nor as passed on to a parent.
      if (!watched->isWidgetType() || !event->spontaneous()) break;
      const QPoint where = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      if (messageWatch_) {
        // The first move may be the one that brought the hint; any later one ends it.
        if (++movesSeen_ > 1) HideHint();
      } else if (control_ == nullptr || !QRect(control_->mapToGlobal(QPoint(0, 0)), control_->size()).contains(where)) {
        HideHint();
      }
      break;
    }
    case QEvent::Paint: {
      // Only in the move-watching mode with bbHideOnPaint: a visible widget other than the balloon
      // repainting an area that overlaps it hides the balloon.
      if (!messageWatch_ || !Settings().Behavior().testFlag(BalloonBehaviorFlag::bbHideOnPaint)) break;
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || widget == this || !widget->isVisible()) break;
      const QRect area = static_cast<QPaintEvent*>(event)->rect().translated(widget->mapToGlobal(QPoint(0, 0)));
      if (area.intersects(geometry())) HideHint();
      break;
    }
    default:
      break;
  }
  // Returns false, so every event still reaches its target; the filter only watches.
  return false;
}

}  // namespace widgets
