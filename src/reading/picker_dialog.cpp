/*
 * Implements the hexagram picker and the two-step choice built on it. The list holds 64
 * placeholder rows, and the delegate paints each one from its row number: the icon, then a title
 * line and a meaning line, narrowed to fit. Enter or a double-click records row + 1 as the King
 * Wen number and accepts the dialog. Esc goes through a hidden button that rejects it.
 * ChooseHexagram runs the picker, then the target question, and returns both answers.
 */
#include "reading/picker_dialog.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <exception>

#include "hexagram/tables.h"
#include "platform/ui.h"
#include "quillon_strings.h"
#include "platform/dialog_place.h"
#include "reading/pick_target_dialog.h"
#include "widgets/transparent_bitmap.h"

namespace reading {
namespace {

// With kVisibleItems rows of kPickerItemHeight, this leaves room below the list for the
// instruction label at y 264.
constexpr int kClientWidth = 465;
constexpr int kClientHeight = 306;
constexpr int kVisibleItems = 6;
// The icon is inset 4 pixels from the item's top-left corner.
constexpr int kIconOffset = 4;
// Text starts 40 pixels in, to the right of the icon.
constexpr int kTextLeft = 40;
constexpr int kTitleTop = 3;
// The meaning line runs from y 20 to 37, which fits inside the 40-pixel item below the title line
// at 3 to 20.
constexpr int kMeaningTop = 20;

constexpr int kLineHeight = 17;
// Narrowest the letters of a long line are squeezed to, in percent.
constexpr int kNarrowestStretch = 85;

// The font is fitted to this one text, so the title and meaning lines of an item can have
// different widths.
void DrawLine(QPainter& painter, const QFont& font, const QRect& room, const QString& text) {
  painter.setFont(PickerLineFont(font, text, room.width()));
  painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// Paints an entry as the picker wants it: icon, title line, meaning line.
// The entries themselves hold only a placeholder.
class HexagramItemDelegate final : public QStyledItemDelegate {
 public:
  HexagramItemDelegate(std::array<QPixmap, hexagram::kHexagramCount> icons, QObject* parent)
      : QStyledItemDelegate(parent), icons_(std::move(icons)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Rows are in King Wen order: row 0 is hexagram 1.
    const int kingWen = index.row() + 1;
    const QRect item = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;

    painter->save();
    // The whole item rectangle is filled first, so nothing from the placeholder text shows
    // through.
    painter->fillRect(item, selected ? palette.highlight() : palette.base());
    const QPixmap& icon = icons_[static_cast<std::size_t>(kingWen - 1)];
    // A null icon is skipped and leaves the icon area blank; the text still draws.
    if (!icon.isNull()) painter->drawPixmap(item.left() + kIconOffset, item.top() + kIconOffset, icon);
    painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
    const int textWidth = item.width() - kTextLeft;
    DrawLine(*painter, option.font, QRect(item.left() + kTextLeft, item.top() + kTitleTop, textWidth, kLineHeight),
             QString::fromStdString(hexagram::PickerItemTitle(kingWen, QuillonStrings())));
    DrawLine(*painter, option.font, QRect(item.left() + kTextLeft, item.top() + kMeaningTop, textWidth, kLineHeight),
             QString::fromStdString(hexagram::PickerItemMeaning(kingWen, QuillonStrings())));
    if (option.state & QStyle::State_HasFocus) {
      // A dotted frame marks the focused item, in the same colour as its text.
      painter->setPen(QPen(selected ? palette.highlightedText().color() : palette.text().color(), 1, Qt::DotLine));
      painter->drawRect(item.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The fixed height matches what the list's geometry in the constructor assumes.
    return {option.rect.width(), kPickerItemHeight};
  }

 private:
  std::array<QPixmap, hexagram::kHexagramCount> icons_;
};

std::array<QPixmap, hexagram::kHexagramCount> AllPickerIcons() {
  std::array<QPixmap, hexagram::kHexagramCount> icons;
  // All 64 icons are read once for each picker, before the delegate is created; painting does no
  // file reads.
  for (int n = 1; n <= hexagram::kHexagramCount; ++n) icons[static_cast<std::size_t>(n - 1)] = PickerIcon(n);
  return icons;
}

}  // namespace

QFont PickerLineFont(const QFont& font, const QString& text, int width) {
  QFont fitted = font;
  // Stretch goes 99, 98, … 85 until the text fits. Text that fits unstretched returns the font
  // unchanged. Text still too wide at 85 gets 85, because stretch then reaches 84 and the loop
  // stops.
  for (int stretch = 99; QFontMetrics(fitted).horizontalAdvance(text) > width && stretch >= kNarrowestStretch;
       --stretch) {
    fitted.setStretch(stretch);
  }
  return fitted;
}

QPixmap PickerIcon(int kingWen) {
  // A missing or damaged icon leaves its entry without a picture.
  return QPixmap::fromImage(
      widgets::ResourcePicture(":/picker/" + QString::fromStdString(hexagram::PickerIconName(kingWen)) + ".bmp"));
}

// Builds the list, label and hidden cancel button, wires them, then fills and centres the dialog
// through FormCreate.
THexPicker::THexPicker(const QRect& parentBounds, QWidget* parent) : QDialog(parent), parentBounds_(parentBounds) {
  setObjectName("THexPicker");
  setWindowTitle("Select a hexagram for analysis...");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(QFont("MS Sans Serif", 8));
  setFixedSize(kClientWidth, kClientHeight);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  // The list takes ownership of the delegate; the icons move into it.
  ListBox1->setItemDelegate(new HexagramItemDelegate(AllPickerIcons(), ListBox1));
  // Uniform sizes let the view skip asking every row for its size hint.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // A whole number of entries fits: the list's height follows its frame.
  ListBox1->setGeometry(16, 16, 433, kVisibleItems * kPickerItemHeight + 2 * ListBox1->frameWidth());
  // The filter catches Enter on the list before the list or the dialog's default-button handling
  // sees it.
  ListBox1->installEventFilter(this);

  Label4 = new QLabel(
      "Highlight the desired hexagram and double-click or press ENTER to display it in the casting window. Press "
      "ESC to abort hexagram selection.",
      this);
  Label4->setObjectName("Label4");
  QFont bold = font();
  bold.setBold(true);
  Label4->setFont(bold);
  Label4->setWordWrap(true);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label4->setGeometry(16, 264, 433, 33);

  // The Cancel button exists for Esc; it sits outside the client area.
  Button1 = new QPushButton("Button1", this);
  Button1->setObjectName("Button1");
  // Placed beyond the fixed client size, so it is never seen or clicked; keyPressEvent clicks it
  // from code.
  Button1->setGeometry(kClientWidth + 20, kClientHeight + 20, 75, 25);
  Button1->setAutoDefault(false);
  // NoFocus keeps Tab from reaching the hidden button.
  Button1->setFocusPolicy(Qt::NoFocus);

  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &THexPicker::ListBox1DblClick);
  connect(Button1, &QPushButton::clicked, this, &THexPicker::Button1Click);
  FormCreate();
}

void THexPicker::FormCreate() {
  // Updates are off while the 64 rows go in, so the list repaints once.
  ListBox1->setUpdatesEnabled(false);
  ListBox1->clear();
  // The "+" text is never painted, since the delegate draws each row from its row number.
  for (int n = 1; n <= hexagram::kHexagramCount; ++n) ListBox1->addItem("+");
  ListBox1->setUpdatesEnabled(true);
  // The focused row is the selected one, so Enter picks what the frame marks.
  ListBox1->setCurrentRow(0);
  ListBox1->setFocus();
  // Centred after the fixed size is set, so CentredFrame uses the final size.
  move(platform::CentredFrame(parentBounds_, size()).topLeft());
}


void THexPicker::ListBox1DblClick() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  // With nothing selected the pick stays 0, which ChooseHexagram treats as no choice; the dialog
  // still closes.
  pickedNumber_ = selected.isEmpty() ? 0 : ListBox1->row(selected.front()) + 1;
  accept();
}

// A rejected picker keeps pickedNumber_ at its initial 0.
void THexPicker::Button1Click() { reject(); }

bool THexPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and the keypad's Enter are both handled; true stops the list from also getting the
    // key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListBox1DblClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void THexPicker::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc goes through the hidden button, so it and the button share one path to reject().
    Button1->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::optional<PickChoice> ChooseHexagram(const QRect& parentBounds, QWidget* readingWindow) {
  PickChoice choice;
  {
    // Each dialog lives in its own block, so the picker is destroyed before the target question
    // opens.
    THexPicker picker(parentBounds, readingWindow);
    platform::CurrentUi().RunModal(picker);
    choice.kingWen = picker.PickedNumber();
  }
  // The target question is asked only after a real pick.
  if (choice.kingWen == 0) return std::nullopt;
  {
    TPickedMsg target(parentBounds, readingWindow);
    platform::CurrentUi().RunModal(target);
    // PickAsPrimary() is true if neither button was pressed, so Primary is the fallback.
    choice.target = target.PickAsPrimary() ? hexagram::PickTarget::Primary : hexagram::PickTarget::Secondary;
  }
  return choice;
}

}  // namespace reading
