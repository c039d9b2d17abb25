#ifndef FRMLOG_H
#define FRMLOG_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Server log reports.
class frmLog : public QDialog
{
    Q_OBJECT

public:
    frmLog(QWidget* parent, cliConf* conf);
    ~frmLog() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void report(QObject* solicitante);

private:
    cliConf* conf;
};

#endif
