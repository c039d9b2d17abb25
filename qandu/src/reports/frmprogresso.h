#ifndef FRMPROGRESSO_H
#define FRMPROGRESSO_H

#include <QProgressDialog>

class cliConf;

// Progress of the login chain, one step per answer.
class frmProgresso : public QProgressDialog
{
    Q_OBJECT

public:
    frmProgresso(QWidget* parent, cliConf* conf);
    ~frmProgresso() override;

private:
    cliConf* conf;
};

#endif
