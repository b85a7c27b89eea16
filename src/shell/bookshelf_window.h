// TBooksform, the e-book shelf "Writings of the sages": three fixed buttons
// open the classics kept in the help file, five user-defined buttons open
// any document or program the user assigns to them. The assignments live in
// the settings file; a right click on a user button opens the menu that
// configures, repaths or removes it.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

#include "settings/startup.h"
#include "shell/user_books.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace shell {

class TBooksform : public QDialog {
  Q_OBJECT

 public:
  // `app` is the program's state: where the settings and the help file are.
  explicit TBooksform(settings::AppState& app, QWidget* parent = nullptr);

  void bQuillonClick();
  void bArtofwarClick();
  void bTaoClick();
  // Slot n is 1..5: bCus1Click .. bCus5Click.
  void bCusClick(int slot);
  // A right click on bCus`slot` at the pointer's screen position.
  void bCusMouseDown(int slot, QPoint globalPointer);
  void Configure1Click();
  void Remove1Click();
  void Changepath1Click();
  void mPathClick();
  void HintsOnClick(bool checked);
  void bHelpClick();
  void bCloseClick();

  // The slot the popup menu's commands act on.
  int RightClickedSlot() const { return rightClicked_; }
  const CustomBooks& Books() const { return books_; }

  QGroupBox* GroupBox1 = nullptr;
  QToolButton* bQuillon = nullptr;
  QToolButton* bArtofwar = nullptr;
  QToolButton* bTao = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QFrame* Bevel1 = nullptr;
  std::array<QToolButton*, kUserBookCount> bCus{};
  std::array<QLabel*, kUserBookCount> lCus{};
  QCheckBox* HintsOn = nullptr;
  QPushButton* bHelp = nullptr;
  QPushButton* bClose = nullptr;
  QMenu* PM1 = nullptr;
  QAction* Configure1 = nullptr;
  QAction* Remove1 = nullptr;
  QAction* Changepath1 = nullptr;
  QAction* mPath = nullptr;

  void done(int result) override;  // every way of closing stores the position

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void SetHints();
  void ConnectHandlers();
  void FormCreate();
  void FormShow();
  void FormClose();
  void Launch(const QString& path);
  std::optional<QString> AskForBook();
  QString AskForTitle(int slot);
  void ShowSlot(int slot);

  settings::AppState& app_;
  CustomBooks books_;
  int rightClicked_ = 1;
};

}  // namespace shell
