#include "core/logger.h"
#include "core/resources.h"
#include "graph/graphwidget.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    registerResources();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zqt"));
    Logger::instance()->setFile(QStringLiteral("debug.log"));

    GraphWidget graph;
    graph.setWindowTitle(QStringLiteral("Zqt"));
    graph.show();
    return app.exec();
}
