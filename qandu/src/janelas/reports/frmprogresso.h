#ifndef FRMPROGRESSO_H
#define FRMPROGRESSO_H

#include <QProgressDialog>
#include <QString>

class cliConf;

// Progress of the login load; Cancel cancels the login. It blocks its parent window only.
class frmProgresso : public QProgressDialog
{
    Q_OBJECT

public:
    frmProgresso(QWidget* parent, Qt::WindowFlags f, cliConf* conf);
    ~frmProgresso() override;

private:
    QString nome;
    cliConf* conf;
};

#endif
