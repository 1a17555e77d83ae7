// What a PDF function of the module needs when the calculator calls it: Qt's notes kept off
// the calculator's standard error, and a GUI application object (on the "offscreen" platform
// unless QT_QPA_PLATFORM names one) when the caller has none, both for the call only.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace tavro {

class CalculatorSession {
public:
    CalculatorSession()
        : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
        if (QCoreApplication::instance() != nullptr) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tavro_k9_calc";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    ~CalculatorSession() { qInstallMessageHandler(previous_); }
    CalculatorSession(const CalculatorSession&) = delete;
    CalculatorSession& operator=(const CalculatorSession&) = delete;

private:
    QtMessageHandler previous_;
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace tavro
