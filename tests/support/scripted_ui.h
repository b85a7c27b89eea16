// A Ui for window tests: answers come from scripts, and every box, help call
// and launch is recorded.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPdfWriter>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "support/fixed_clock.h"

namespace testing_support {

struct ShownMessage {
  QString title;
  QString text;
  platform::MessageIcon icon;
  platform::MessageButtons buttons;
};

struct HelpCall {
  help::HelpParent parent;
  std::string file;
  std::string macro;
};

class ScriptedUi final : public platform::Ui {
 public:
  ScriptedUi() { previous_ = platform::SetUi(this); }
  ~ScriptedUi() override { platform::SetUi(previous_); }

  platform::MessageResult ShowMessage(QWidget*, const QString& title, const QString& text,
                                      platform::MessageIcon icon, platform::MessageButtons buttons) override {
    messages.push_back({title, text, icon, buttons});
    return Next(messageAnswers, platform::MessageResult::Ok);
  }
  std::optional<QString> GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return Next(openFileAnswers, std::optional<QString>());
  }
  std::optional<QString> GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
    return Next(saveFileAnswers, std::optional<QString>());
  }
  std::optional<QFont> GetFont(QWidget*, const QFont&) override { return Next(fontAnswers, std::optional<QFont>()); }
  std::optional<QString> GetText(QWidget*, const QString& title, const QString& label,
                                 const QString& initial) override {
    textPrompts.push_back(title + "|" + label);
    textInitials.push_back(initial);
    return Next(textAnswers, std::optional<QString>());
  }
  // Each modal dialog is handed to the next script, which acts on it and
  // returns the dialog's result; with no script left the dialog is rejected.
  int RunModal(QDialog& dialog) override {
    modalDialogs.push_back(dialog.objectName());
    if (modalScripts.empty()) return QDialog::Rejected;
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    return script(dialog);
  }
  void SetClipboardText(const QString& text) override { clipboard = platform::ToControlText(text); }
  QString ClipboardText() override { return clipboard; }
  bool StartProgram(const QString& program, const QString& argument) override {
    launches.push_back(program + " " + argument);
    return programsStart;
  }
  bool OpenDocument(const QString& pathOrAddress) override {
    launches.push_back("open " + pathOrAddress);
    return documentsOpen;
  }
  QString BrowserCommand() override { return browserCommand; }
  // The default printer prints into the PDF file `printerPdf`; with none set
  // there is no printer.
  void PrintOnDefaultPrinter(const QString& jobName,
                             const std::function<void(QPagedPaintDevice& printer)>& paint) override {
    printJobs.push_back(jobName);
    if (printerPdf.isEmpty()) throw std::runtime_error("No default printer is set up on this system.");
    QPdfWriter printer(printerPdf);
    printer.setResolution(300);
    paint(printer);
  }
  platform::ScreenMetrics Screen() override { return screen; }
  const platform::Clock& TheClock() override { return clock; }
  help::HelpViewer& Help() override { return helpRecorder_; }

  std::deque<platform::MessageResult> messageAnswers;
  std::deque<std::optional<QString>> openFileAnswers, saveFileAnswers, textAnswers;
  std::deque<std::optional<QFont>> fontAnswers;
  std::deque<std::function<int(QDialog&)>> modalScripts;

  std::vector<ShownMessage> messages;
  std::vector<QString> textPrompts;
  std::vector<QString> textInitials;  // the text each input box started with
  std::vector<QString> modalDialogs;
  std::vector<HelpCall> helpCalls;
  std::vector<QString> launches;
  std::vector<QString> printJobs;
  QString printerPdf;
  bool programsStart = true;  // false: every StartProgram fails
  bool documentsOpen = true;  // false: every OpenDocument fails
  QString browserCommand;     // the registered browser command line
  QString clipboard;
  platform::ScreenMetrics screen;
  FixedClock clock;

 private:
  // Help calls are recorded, not shown.
  class HelpRecorder final : public help::HelpViewer {
   public:
    explicit HelpRecorder(std::vector<HelpCall>& calls) : calls_(calls) {}
    void RunMacro(help::HelpParent parent, const std::string& helpFile, const std::string& macro) override {
      calls_.push_back({parent, helpFile, macro});
    }

   private:
    std::vector<HelpCall>& calls_;
  };

  template <typename T>
  static T Next(std::deque<T>& answers, T fallback) {
    if (!answers.empty()) {
      fallback = std::move(answers.front());
      answers.pop_front();
    }
    return fallback;
  }

  HelpRecorder helpRecorder_{helpCalls};
  platform::Ui* previous_ = nullptr;
};

}  // namespace testing_support
