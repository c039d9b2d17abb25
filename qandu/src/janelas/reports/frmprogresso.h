#ifndef FRMPROGRESSO_H
#define FRMPROGRESSO_H

#include <QProgressDialog>
#include <QString>

class cliConf;
class QProgressBar;

// Progress of the login load; Cancel cancels the login. It blocks its parent window only.
class frmProgresso : public QProgressDialog
{
    Q_OBJECT

public:
    frmProgresso(QWidget* parent, Qt::WindowFlags f, cliConf* conf);
    ~frmProgresso() override;

    // The bar moved to valor without running the event loop (setValue of a modal progress
    // window runs it): the login's answers call this from inside their own reading.
    void avancar(int valor);

private:
    QProgressBar* barra;
    QString nome;
    cliConf* conf;
};

#endif
