// Printer preparation screen s_prt: the printer is chosen and made the default with "Ｏ Ｋ",
// which brings up the print button; the print puts the result sheet on that printer.
#include "ui/printer_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "platform/print_surface.h"
#include "platform/printer_services.h"
#include "sheet_render/printer_screen_print.h"
#include "ui/app_context.h"
#include "ui/fault_rule.h"
#include "ui/screen.h"
#include "ui/screen_names.h"
#include "ui/screen_registry.h"

namespace tavro {
namespace {

const QString kNoSuchPrinter = QStringLiteral("該当するプリンタがありません");

ScreenLayout PrinterLayout()
{
    ScreenLayout s{.name = "s_prt", .caption = " プリンターの準備", .clientWidth = 4680, .clientHeight = 2700};
    s.controls = {
        {.name = "Text1",
         .kind = ControlKind::MultiLineText,
         .caption = "プリンターを選び [OK]ボタン\nプリンターにＡ４用紙をセット\n印刷ボタンが出るまで待つ",
         .rect = {120, 120, 4440, 900},
         .readOnly = true,
         .accessibleName = "手順"},
        {.name = "Combo1", .kind = ControlKind::EditCombo, .rect = {120, 1140, 4440, 330}, .accessibleName = "プリンター"},
        {.name = "Command1",
         .kind = ControlKind::Button,
         .caption = " 印刷開始         [Enter]",
         .rect = {120, 1740, 1365, 780},
         .visible = false},
        {.name = "Command3", .kind = ControlKind::Button, .caption = "Ｏ Ｋ", .rect = {1658, 1740, 1365, 780}},
        {.name = "Command2",
         .kind = ControlKind::Button,
         .caption = "   中 止            [Esc]",
         .rect = {3195, 1740, 1365, 780}},
    };
    s.tabOrder = {"Combo1", "Command3", "Command1", "Command2"};
    s.dialog = true;
    s.defaultButton = "Command1";
    s.cancelButton = "Command2";
    return s;
}

class PrinterScreen final : public Screen {
public:
    explicit PrinterScreen(AppContext& context) : Screen(context, PrinterLayout())
    {
        OnClick("Command3", [this] { MakeChosenPrinterDefault(); });
        OnClick("Command1", [this] { Print(); });
        OnClick("Command2", [this] { this->context().screens.Unload(kPrinterScreen); });
    }

    // The installed printers in the list, the default printer's name in the field.
    void OnLoad() override
    {
        PrinterServices* printers = context().platform.printers;
        if (printers == nullptr) return;
        RunStep([&] {
            auto& combo = Need<QComboBox>(QStringLiteral("Combo1"));
            for (const PrinterEntry& printer : printers->InstalledPrinters()) combo.addItem(printer.deviceName);
            combo.setEditText(printers->DefaultPrinterName());  // after the list: adding would replace it
        });
    }

private:
    // "Ｏ Ｋ": the print button comes up; the printer whose name equals the field exactly
    // (case and blanks included) becomes the default, or the user is told there is none.
    void MakeChosenPrinterDefault()
    {
        RunStep([&] { Need(QStringLiteral("Command1")).show(); });
        PrinterServices* printers = context().platform.printers;
        QString chosen;
        RunStep([&] { chosen = Need<QComboBox>(QStringLiteral("Combo1")).currentText(); });
        if (printers != nullptr) {
            for (const PrinterEntry& printer : printers->InstalledPrinters()) {
                if (printer.deviceName == chosen) {
                    printers->SetDefaultPrinter(printer);
                    return;
                }
            }
        }
        ShowMessage(kAppTitle, kNoSuchPrinter, MessageIcon::Exclamation);
    }

    // " 印刷開始": the sheet on the default printer, then the screen closes. Without a
    // printer nothing is printed and nothing said; a print that was started and failed is
    // reported.
    void Print()
    {
        AppContext& ctx = context();
        std::unique_ptr<PrintSurface> surface;
        if (ctx.platform.printers != nullptr && ctx.platform.printSurfaces != nullptr) {
            const QString printer = ctx.platform.printers->DefaultPrinterName();
            if (!printer.isEmpty()) surface = ctx.platform.printSurfaces->Open(printer);
        }
        if (const PrintFailure failure = PrintResultSheet(ctx.state, surface.get(), FontLetter())) {
            ShowMessage(kAppTitle, *failure, MessageIcon::Exclamation);
        }
        ctx.screens.Unload(kPrinterScreen);
    }

    // The result screen's Text8; empty when the result screen is not loaded.
    QString FontLetter() const
    {
        Screen* result = context().screens.Find(screens::kResult);
        auto* letter = result ? result->Control<QLineEdit>(QStringLiteral("Text8")) : nullptr;
        return letter ? letter->text() : QString();
    }
};

}  // namespace

TAVRO_REGISTER_SCREEN(PrinterScreen, "s_prt", ScreenPriority::Real)

void OpenPrinterScreen(AppContext& context, const QString& fontLetter)
{
    RunStep([&] {
        if (auto* letter = context.screens.Control<QLineEdit>(screens::kResult, QStringLiteral("Text8"))) {
            letter->setText(fontLetter);
        }
    });
    context.screens.ShowModal(kPrinterScreen);
}

}  // namespace tavro
