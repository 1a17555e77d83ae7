// The desktop program's yardstick: a bare Qt window built like tavro_k9. With
// TAVRO_EXIT_AFTER_SHOW=1 it quits as soon as the event loop runs after the window was shown,
// as tavro_k9 does after its start screen (scripts/bench-startup.sh).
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
    if (qgetenv("TAVRO_EXIT_AFTER_SHOW") == "1") QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
