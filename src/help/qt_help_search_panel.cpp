/*
 * Builds the search panel's field, status line and result list, and searches each time the field's
 * text changes. Run clears the list, the status and the remembered file, calls the bound search
 * function, then fills one row per result, each carrying its topic's context number under
 * kContextRole. Choosing a row, by click, activation or Return, emits topicChosen with the file of
 * the last answer that listed results and that row's context. An event filter on the field and the
 * list turns Escape into closeRequested and Down into a move from the field into the list.
 */
#include "help/qt_help_search_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace help {
namespace {

// Each result row keeps its topic's context number under this role; Choose reads it back for
// topicChosen.
constexpr int kContextRole = Qt::UserRole;

QString Quoted(const QString& text) { return QStringLiteral("\u201C%1\u201D").arg(text); }

}  // namespace

HelpSearchPanel::HelpSearchPanel(QWidget* parent)
    : QWidget(parent),
      eSearch_(new QLineEdit(this)),
      lbResults_(new QListWidget(this)),
      lSearchStatus_(new QLabel(this)) {
  setObjectName(QStringLiteral("SearchPanel"));
  eSearch_->setObjectName(QStringLiteral("eSearch"));
  eSearch_->setPlaceholderText(tr("Words to find"));
  eSearch_->setClearButtonEnabled(true);
  lbResults_->setObjectName(QStringLiteral("lbResults"));
  lSearchStatus_->setObjectName(QStringLiteral("lSearchStatus"));
  lSearchStatus_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(eSearch_);
  layout->addWidget(lSearchStatus_);
  layout->addWidget(lbResults_, 1);

  eSearch_->installEventFilter(this);
  lbResults_->installEventFilter(this);
  connect(eSearch_, &QLineEdit::textChanged, this, &HelpSearchPanel::Run);
  connect(eSearch_, &QLineEdit::returnPressed, this,
          [this] { ChooseRow(lbResults_->currentRow() >= 0 ? lbResults_->currentRow() : 0); });
  connect(lbResults_, &QListWidget::itemClicked, this, &HelpSearchPanel::Choose);
  connect(lbResults_, &QListWidget::itemActivated, this, &HelpSearchPanel::Choose);
}

void HelpSearchPanel::SetQuery(const QString& query) {
  // setText emits textChanged only when the text differs, so an unchanged query would not search
  // again; Run is called directly instead.
  if (eSearch_->text() == query) {
    Run();
    return;
  }
  eSearch_->setText(query);  // searches
}

void HelpSearchPanel::Run() {
  lbResults_->clear();
  lSearchStatus_->clear();
  // Cleared before anything can fail, so a failed or empty search leaves no file behind for a
  // later choice.
  file_.clear();
  const QString query = eSearch_->text().simplified();
  if (!search_) return;
  const HelpSearchAnswer answer = search_(query);
  if (!answer.failure.isEmpty()) {
    lSearchStatus_->setText(answer.failure);
    return;
  }
  const auto words = SearchWords(query.toStdString());
  // A query of only blanks shows no rows and no status, even if the answer holds results.
  if (words.empty()) return;  // nothing asked, nothing to say
  file_ = QString::fromStdString(answer.file);
  if (answer.results.empty()) {
    // The wording follows the number of words: "cat" gets the first message, "cat dog" the "all
    // of" one.
    lSearchStatus_->setText(words.size() == 1 ? tr("No topic contains %1.").arg(Quoted(query))
                                              : tr("No topic contains all of %1.").arg(Quoted(query)));
    return;
  }
  for (const SearchResult& result : answer.results) {
    auto* item = new QListWidgetItem(QString::fromStdString(result.title), lbResults_);
    item->setData(kContextRole, result.context);
    const QString found =
        result.hits == 1 ? tr("found once in the text") : tr("found %1 times in the text").arg(result.hits);
    item->setToolTip(item->text() + QStringLiteral(": ") + found);
  }
  const auto count = answer.results.size();
  lSearchStatus_->setText(count == 1 ? tr("1 topic found.") : tr("%1 topics found.").arg(count));
}

void HelpSearchPanel::ChooseRow(int row) { Choose(lbResults_->item(row)); }

void HelpSearchPanel::Choose(QListWidgetItem* item) {
  if (item == nullptr) return;
  lbResults_->setCurrentItem(item);
  emit topicChosen(file_, item->data(kContextRole).toInt());
}

bool HelpSearchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape from either the field or the list asks the window to close the panel; returning true
    // keeps the key from the widget.
    if (key == Qt::Key_Escape) {
      emit closeRequested();
      return true;
    }
    // Down leaves the field only when there are rows; it is consumed so the field does not act on
    // it as well.
    if (watched == eSearch_ && key == Qt::Key_Down && lbResults_->count() > 0) {
      lbResults_->setFocus();
      lbResults_->setCurrentRow(0);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace help
