// TJournalform, the journal manager: browse the journal files on disk, open
// one into the memo, change it and save it, start a new entry, print it or
// hand it to the external editor. The directory browsed last becomes the
// journal directory.
#pragma once

#include <QDialog>
#include <QString>

#include "settings/startup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace journal {

class TJournalform : public QDialog {
  Q_OBJECT

 public:
  // `app` is the program's state; its journal directory changes on every close.
  explicit TJournalform(settings::AppState& app, QWidget* parent = nullptr);

  // The directory the lists show, and the file the memo belongs to (empty for a new entry).
  const QString& Directory() const { return directory_; }
  const QString& CurrentFile() const { return currentFile_; }
  bool Modified() const;

  void DCB1Change();
  // Shows `directory` in the directory list and lists its files.
  void DLB1Change(const QString& directory);
  void rShowallClick();
  void rTxtClick();
  // Loads the file selected in the file list.
  void FLB1DblClick();
  void Memo1Change();
  void bNewfileClick();
  void bSaveClick();
  void bSaveAsClick();
  void bPrintClick();
  void bEditorClick();
  void bHelpClick();
  void bCloseClick();

  QLabel* Label1 = nullptr;
  QComboBox* DCB1 = nullptr;
  QListWidget* DLB1 = nullptr;
  QListWidget* FLB1 = nullptr;
  QLabel* Label3 = nullptr;
  QRadioButton* rShowall = nullptr;
  QRadioButton* rTxt = nullptr;
  QPushButton* bEditor = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QCheckBox* HintsOn = nullptr;
  QPushButton* bNewfile = nullptr;
  QPushButton* bSave = nullptr;
  QPushButton* bSaveAs = nullptr;
  QPushButton* bPrint = nullptr;
  QPushButton* bHelp = nullptr;
  QPushButton* bClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // Every way of closing ends in one of these: the journal directory and the
  // place are kept, once.
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void FormCreate();
  void FillFileList();
  // Asked before changes are dropped; false when the entry is to stay.
  bool AskToSave();
  // Save, or Save as for an entry without a name; true when the entry was written.
  bool SaveByName();
  bool WriteTo(const QString& path);
  void FormCloseQuery();
  void FormClose();
  void KeepDirectoryAndPlace();

  settings::AppState& app_;
  QString directory_;
  QString mask_ = "*.txt";
  QString currentFile_;
  QString saveDialogDirectory_;
  bool ready_ = false;
  bool closed_ = false;
};

}  // namespace journal
