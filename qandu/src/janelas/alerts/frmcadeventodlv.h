#ifndef FRMCADEVENTODLV_H
#define FRMCADEVENTODLV_H

#include <QList>
#include <QString>
#include <cstdint>

#include "alerts/frmcadeventoabstract.h"

class cliConf;

// Alert-rule register of the Dlv family: at most 3 condition and 3 action items, and a
// wait window while an association is confirmed by the links answer.
class frmCadEventoDlv : public frmCadEventoAbstract
{
    Q_OBJECT

public:
    frmCadEventoDlv(QWidget* parent, cliConf* conf);
    ~frmCadEventoDlv() override;

    // The actions text, without checks.
    QString montarDescricaoAcao() const;
    // True while fewer than 3 condition rows exist.
    bool verificarQtdItensEvento() const;

public slots:
    void fecharJanelaAguardeDlv();
    // A refusal of this window's association, rules or links request ends the wait.
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString erro);

    // answers
    void getAssociacaoEventoVeiculoDlvOk(uint16_t nrTicket);

signals:
    // requests
    void inserirEventoDlv(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoDlv(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoDlv(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosDlv(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getAssociacaoEventoVeiculoDlv(QObject* solicitante);
    void getEventosEntidadeDlv(QObject* solicitante);

protected:
    void pedirAbertura() override;
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
    void aposAssociar() override;
    void aoLimpar() override;
    bool podeAdicionarEvento() override;
    bool podeAdicionarAcao() const override;
    bool podeSalvar() override;
    bool montarAcoes(QString* acao) override;
    QList<QStringList> tiposCondicao() override;
    QList<QStringList> tiposAcao() override;
    QList<int> codigosForaDaAcao() const override;
};

#endif
