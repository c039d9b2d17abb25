#ifndef FRMASSOCIARMOTORISTASGRUPOS_H
#define FRMASSOCIARMOTORISTASGRUPOS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Links drivers to driver groups.
class frmassociarmotoristasgrupos : public QDialog
{
    Q_OBJECT

public:
    frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf);
    ~frmassociarmotoristasgrupos() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
