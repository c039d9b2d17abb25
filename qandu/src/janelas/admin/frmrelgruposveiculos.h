#ifndef FRMRELGRUPOSVEICULOS_H
#define FRMRELGRUPOSVEICULOS_H

#include <QList>
#include <QStringList>
#include <QWidget>
#include <cstdint>

#include "core/dadosveiculo.h"

class cliConf;
class Ui_FrmRelGruposVeiculos;

// Report parameter panel: logins, vehicle groups or vehicles, all of them or a
// selection of at most maxItens entries.
class FrmRelGruposVeiculos : public QWidget
{
    Q_OBJECT

public:
    FrmRelGruposVeiculos(QWidget* parent, cliConf* conf, int maxItens);
    ~FrmRelGruposVeiculos() override;

    QString getFiltro() const;
    QString getIdsSelecionados() const;

public slots:
    // Relays of every login and vehicle-group answer, whoever asked.
    void getLoginsOk(uint16_t ticket);
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> lstGruposVeiculos);

private slots:
    void on_cbTodos_toggled(bool checked);
    void on_listWidget_itemSelectionChanged();
    void on_comboBox_currentIndexChanged(int index);

private:
    // The list of that kind filled again from its cache copy, the entries the operator had
    // chosen still chosen, in the order chosen.
    void preencherMantendoEscolha(int index);
    // A login or vehicle group the service deleted leaves its list.
    void registroExcluido(const QString& tipo, uint32_t id);

    Ui_FrmRelGruposVeiculos* ui;
    int maxItens;
    cliConf* conf;
    QList<dadosVeiculo> lstVeiculos;
    QList<QStringList> lstLogins;
    QList<QStringList> lstGruposVeiculos;
};

#endif
