// Screen rules shared by every screen.
#include "ui/screen.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/app_context.h"
#include "ui/control_factory.h"
#include "ui/fault_rule.h"
#include "ui/help_topics.h"

namespace tavro {

Screen::Screen(AppContext& context, const ScreenLayout& layout)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      context_(context),
      layout_(layout),
      defaultButton_(QString::fromStdString(layout.defaultButton)),
      cancelButton_(QString::fromStdString(layout.cancelButton))
{
    BuildScreenWindow(*this, layout);
    // Esc presses the cancel button whichever control has the focus.
    if (!cancelButton_.isEmpty()) {
        for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    }
    if (auto* button = Control<QPushButton>(defaultButton_)) button->setDefault(true);
}

Screen::~Screen() = default;

void Screen::OnClick(const QString& buttonName, std::function<void()> handler)
{
    if (auto* button = Control<QAbstractButton>(buttonName)) {
        QObject::connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    }
}

void Screen::ShowMessage(const QString& caption, const QString& text, MessageIcon icon)
{
    if (context_.platform.messages) context_.platform.messages->Show(this, caption, text, icon);
}

void Screen::PressIfShown(const QString& buttonName)
{
    auto* button = Control<QAbstractButton>(buttonName);
    if (button && button->isVisibleTo(this) && button->isEnabled()) button->click();
}

void Screen::PressDefaultButton() { PressIfShown(defaultButton_); }
void Screen::PressCancelButton() { PressIfShown(cancelButton_); }

void Screen::ShowHelp()
{
    RunStep([this] {
        if (HelpViewer* help = context_.platform.help) help->ShowTopic(this, kHelpFileName, HelpPageOf(name()));
    });
}

void Screen::closeEvent(QCloseEvent* event)
{
    // A close asked through the window frame (close box, system menu, Alt+F4) arrives as
    // a spontaneous event: refuse it. The program's own closes, session end and program
    // end are not spontaneous and go ahead.
    if (event->spontaneous()) {
        event->ignore();
        ShowMessage(kAppTitle, kCloseRefusal, MessageIcon::None);
        return;
    }
    event->accept();
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches the window only when the focused control did not take it (a focused
    // button presses itself).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !defaultButton_.isEmpty()) {
        event->accept();
        PressDefaultButton();
        return;
    }
    if (event->key() == Qt::Key_Escape && !cancelButton_.isEmpty()) {
        event->accept();
        PressCancelButton();
        return;
    }
    // F1 reaches the window from any control: none of them takes it.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        ShowHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    // An Esc inside the open list of a drop-down list is the list's own: it closes the list,
    // and only the next Esc cancels.
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool inList = widget != nullptr && widget->window()->windowType() == Qt::Popup;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && !inList) {
        PressCancelButton();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool Screen::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) context_.screens.NoteWindowActivated(*this);
    return QWidget::event(event);
}

}  // namespace tavro
