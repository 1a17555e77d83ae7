// The desktop program's yardstick: a bare Qt window built like tavro_k9, quitting as soon as
// the event loop runs after the window was shown, as tavro_k9_startup_probe does after its
// start screen (scripts/bench-startup.sh).
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("tavro_k9");
    window.resize(480, 360);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
