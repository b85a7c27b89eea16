// Balloon hints: the program's hints in a speech balloon with a tail that
// points at the mouse pointer, a drop shadow and word-wrapped text, placed
// beside the pointer and turned around to stay on the screen.
//
// TBalloonHint is the component a main window holds (BH1): while it is active,
// every hint of the program shows in a TBalloonHintWindow with its settings.
#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/balloon_geometry.h"

class QPainter;

namespace widgets {

using platform::BalloonPosition;
using platform::BalloonShape;

enum class BalloonBehaviorFlag {
  bbNoShowMouseDown = 0x1,  // no hint while a mouse button is down
  bbUseRegions = 0x2,       // the window has the balloon's shape
  bbHideOnPaint = 0x4,      // an unshaped window goes when something beneath it repaints
};
Q_DECLARE_FLAGS(BalloonBehavior, BalloonBehaviorFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(BalloonBehavior)

enum class BalloonShadowStyle { ssShaded, ssSolid };
// Where font and colours come from: the kit's own, the component's, or the system's hint look.
enum class BalloonStyle { hsDefault, hsCustom, hsSystem };

// The balloon settings.
class TBalloonBase : public QObject {
  Q_OBJECT

 public:
  explicit TBalloonBase(QObject* owner = nullptr);

  QColor BorderColor() const { return borderColor_; }
  void SetBorderColor(const QColor& color) { borderColor_ = color; }
  QColor Color() const { return color_; }
  void SetColor(const QColor& color) { color_ = color; }
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& font) { font_ = font; }
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& color) { fontColor_ = color; }
  // Pixels when 0 or more; when negative, the screen width divided by its
  // magnitude. Keeps at most the screen width.
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int value);
  // The widest a balloon may be on a screen `screenWidth` pixels wide.
  int EffectiveMaxWidth(int screenWidth) const;
  BalloonBehavior Behavior() const { return behavior_; }
  void SetBehavior(BalloonBehavior behavior) { behavior_ = behavior; }
  BalloonPosition Position() const { return position_; }
  void SetPosition(BalloonPosition position) { position_ = position; }
  // 0 (no shadow) to 16.
  int ShadowDepth() const { return shadowDepth_; }
  void SetShadowDepth(int depth);
  BalloonShadowStyle ShadowStyle() const { return shadowStyle_; }
  void SetShadowStyle(BalloonShadowStyle style) { shadowStyle_ = style; }
  BalloonShape Shape() const { return shape_; }
  void SetShape(BalloonShape shape) { shape_ = shape; }
  BalloonStyle Style() const { return style_; }
  void SetStyle(BalloonStyle style) { style_ = style; }

 private:
  QColor borderColor_;
  QColor color_;
  QFont font_;
  QColor fontColor_;
  int maxWidth_ = -4;
  BalloonBehavior behavior_ = BalloonBehaviorFlag::bbNoShowMouseDown | BalloonBehaviorFlag::bbUseRegions |
                              BalloonBehaviorFlag::bbHideOnPaint;
  BalloonPosition position_ = BalloonPosition::bpAboveRight;
  int shadowDepth_ = 8;
  BalloonShadowStyle shadowStyle_ = BalloonShadowStyle::ssShaded;
  BalloonShape shape_ = BalloonShape::bsRoundRect;
  BalloonStyle style_ = BalloonStyle::hsDefault;
};

// Turns balloon hints on for the whole program. The most recently created
// one's settings are the current ones; destroying the last one brings back
// the platform's own hints.
class TBalloonHint : public TBalloonBase {
  Q_OBJECT

 public:
  explicit TBalloonHint(QObject* owner = nullptr);
  ~TBalloonHint() override;

  bool Active() const { return active_; }
  void SetActive(bool active);

 private:
  bool active_ = false;
};

// What both programs' main windows set on their BH1: black border, body in
// the window colour, bold 11-pixel "Helv" in the window text colour, a third
// of the screen wide at most, below and right of the pointer.
void SetUpMainWindowBalloons(TBalloonBase& balloons);

// The settings hint windows take: the most recently created TBalloonHint's,
// or none.
TBalloonBase* CurrentBalloonSettings();

// How a balloon looks once its text, direction, font and colours are fixed.
struct BalloonLook {
  QSize size;
  BalloonPosition direction = BalloonPosition::bpAboveRight;
  int shadowDepth = 8;
  BalloonShadowStyle shadowStyle = BalloonShadowStyle::ssShaded;
  BalloonShape shape = BalloonShape::bsRoundRect;
  QColor fill;
  QColor outline;
  QColor textColor;
  QFont font;
  QString text;
};

// Shadow, body and tail, without the text, on a see-through picture.
QImage BalloonPicture(const BalloonLook& look);

// Draws the balloon: shadow, body with its tail, text. Pixels outside the
// balloon and its shadow are left alone, and so are the light squares of a
// shaded shadow's checkerboard.
void PaintBalloon(QPainter& painter, const BalloonLook& look);

// The hint window proper: a borderless, always-on-top popup that never takes
// the focus or the mouse and paints a balloon.
class TBalloonWindow : public QWidget {
  Q_OBJECT

 public:
  // Takes `settings`, or the current ones when null.
  explicit TBalloonWindow(TBalloonBase* settings = nullptr);

  // Which side of the pointer the shown balloon is on.
  BalloonPosition Direction() const { return look_.direction; }
  QColor FillColor() const { return look_.fill; }
  QColor OutlineColor() const { return look_.outline; }
  QString Text() const { return look_.text; }
  // The balloon as it is drawn, on a transparent picture of the window's size.
  QImage Picture() const;
  // Whether the window is cut to the balloon's shape on screen.
  bool Shaped() const { return shaped_; }

 protected:
  // Lays out `text` for a pointer at `pointer`, places the window and shows it
  // without taking the focus.
  void ActivateHint(QPoint pointer, const QString& text);
  const TBalloonBase& Settings() const;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ChooseLook();
  void SetText(const QString& text);  // recomputes the size

  QPointer<TBalloonBase> settings_;
  TBalloonBase defaults_;
  BalloonLook look_;
  QPoint pointer_;
  QRect screen_;
  bool shaped_ = false;
  QPixmap beneath_;  // the screen under an unshaped window, where the platform gives it
};

// The class installed as the program's hint window: shows a hint when it
// falls due and hides it again on a click, a key, the pointer leaving the
// control, or when its time is up.
class TBalloonHintWindow : public TBalloonWindow {
  Q_OBJECT

 public:
  explicit TBalloonHintWindow(TBalloonBase* settings = nullptr);

  // The pointer rests at `pointer` (screen) over `control`. False when the
  // hint is not shown because a mouse button is down.
  bool ShowHint(QPoint pointer, const QString& text, QWidget* control = nullptr, int visibleMs = 0);
  void HideHint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Watch(bool on);

  QPointer<QWidget> control_;
  QTimer hideTimer_;
  bool watching_ = false;
  bool messageWatch_ = false;  // the stricter watch of an unshaped window
  int movesSeen_ = 0;
};

}  // namespace widgets
