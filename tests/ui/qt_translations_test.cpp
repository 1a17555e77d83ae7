// Qt's own dialogs in Japanese: the file dialog Qt draws itself (the one the desktop gets
// where no platform dialog answers) shows its buttons from the Japanese translations the
// application set-up installs; a folder without them leaves Qt's English, quietly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "ui/qt_translations.h"

namespace tavro {
namespace {

QString ButtonText(QFileDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QPushButton* button = box != nullptr ? box->button(which) : nullptr;
    return button != nullptr ? button->text() : QString();
}

TEST(QtTranslations, TheFileDialogsButtonsReadInJapanese)
{
    // The save dialog as "入力保存" opens it, drawn by Qt.
    QFileDialog dialog(nullptr, QStringLiteral("入力保存"), QDir::tempPath(), QStringLiteral("建物データ (*.json)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(ButtonText(dialog, QDialogButtonBox::Cancel), QStringLiteral("キャンセル"));
    EXPECT_TRUE(ButtonText(dialog, QDialogButtonBox::Save).startsWith(QStringLiteral("保存")))
        << ButtonText(dialog, QDialogButtonBox::Save).toStdString();

    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_TRUE(ButtonText(dialog, QDialogButtonBox::Open).startsWith(QStringLiteral("開く")))
        << ButtonText(dialog, QDialogButtonBox::Open).toStdString();
}

TEST(QtTranslations, AFolderWithoutThemIsRefusedQuietly)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(InstallQtJapanese(*QApplication::instance(), QFile::encodeName(empty.path()).constData()));
    EXPECT_TRUE(InstallQtJapanese(*QApplication::instance()));  // from Qt's own folder
}

}  // namespace
}  // namespace tavro
