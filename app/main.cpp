// Starts the program on the periodic-table window, maximized.
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The menu bar stays in the window, where it was designed to be, and is never exported to a desktop's global menu
    // over D-Bus: the program talks to no other program.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    Form1 window;
    window.showMaximized();
    return app.exec();
}
