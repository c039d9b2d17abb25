#ifndef FRMCADEVENTO_H
#define FRMCADEVENTO_H

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

#include "alerts/frmcadeventoabstract.h"

class cliConf;

// Alert-rule register of the generic equipment.
class frmCadEvento : public frmCadEventoAbstract
{
    Q_OBJECT

public:
    frmCadEvento(QWidget* parent, cliConf* conf);
    ~frmCadEvento() override;

    // The actions text, after the minimum values of 528 and 515 were checked (one box per
    // offending row): (failed, text).
    QPair<bool, QString> montarDescricaoAcao();
    // True while the conditions text is shorter than 512 characters.
    bool verificarTamanhoEvento() const;

signals:
    // requests
    void inserirEvento(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEvento(QObject* solicitante, uint32_t eveoid);
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getMensagensKx61(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getMensagensZolb(QObject* solicitante);
    void getAssociacaoEventoVeiculo(QObject* solicitante);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    void getAcaoEmbarcada(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);

public slots:
    // answers
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket);

protected:
    void pedirAbertura() override;
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
    bool podeAdicionarEvento() override;
    bool podeSalvar() override;
    bool montarAcoes(QString* acao) override;
    QList<QStringList> tiposCondicao() override;
    QList<QStringList> tiposAcao() override;
    QList<int> codigosForaDaAcao() const override;
};

#endif
