#ifndef FRMRELATORIOGRUPOPONTOSATUAL_H
#define FRMRELATORIOGRUPOPONTOSATUAL_H

#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

#include "ui_dlgRelatorioGrupoPontosAtual.h"

class cliConf;

// The point-group layout embarked on a vehicle: its name and, per point, the point's
// and its group's names. Only shows.
class frmRelatorioGrupoPontosAtual : public QDialog, private Ui::dlgRelatorioGrupoPontosAtual
{
public:
    frmRelatorioGrupoPontosAtual(QWidget* parent, cliConf* conf);
    ~frmRelatorioGrupoPontosAtual() override;

    void carregarDados(uint32_t lgpoid, const QString& nomeLayout, const QList<uint32_t>& ids,
                       const QStringList& nomesPontos, const QStringList& nomesGrupos);
    QTableWidget* tabela() const { return tblwGrupoPontosAtual; }
    QLabel* rotulo() const { return lblNomeLayout; }

private:
    cliConf* conf;
};

#endif
