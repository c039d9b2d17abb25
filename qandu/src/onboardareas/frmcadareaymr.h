#ifndef FRMCADAREAYMR_H
#define FRMCADAREAYMR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/registros.h"

class cliConf;

// Ymr area register of a map window.
class frmCadAreaYmr : public QDialog
{
    Q_OBJECT

public:
    frmCadAreaYmr(QWidget* parent, cliConf* conf);
    ~frmCadAreaYmr() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void adicionarAreaYmr();
    void exibirAreaYmr(const QList<uint32_t>& ids);
    void removerAreaYmr(const QList<uint32_t>& ids);
    void editarAreaYmr(dadosAreaYmr& area);
    void getAreasYmr(QObject* solicitante);
    void excluirAreaYmr(QObject* solicitante, uint32_t areymroid);

public slots:
    void getAreasYmrOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
