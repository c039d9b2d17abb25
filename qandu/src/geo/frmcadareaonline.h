#ifndef FRMCADAREAONLINE_H
#define FRMCADAREAONLINE_H

#include <QDialog>
#include <QString>
#include <QVariantList>
#include <cstdint>

class cliConf;

// Online area register on a web map page.
class FrmCadAreaOnline : public QDialog
{
    Q_OBJECT

public:
    FrmCadAreaOnline(QWidget* parent, cliConf* conf);
    ~FrmCadAreaOnline() override;

    // Back to the state of a window never used.
    void limpar();
    // One more accepted command of the area import.
    void incrementarProgresso();
    int getProgresso() const { return progresso; }

signals:
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    void updateDadosRotograma();

private:
    cliConf* conf;
    int progresso = 0;
};

#endif
