#ifndef FRMCADEVENTOQB900_H
#define FRMCADEVENTOQB900_H

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

#include "alerts/frmcadeventoabstract.h"

class cliConf;

// Alert-rule register of the onboard computers: Ymr rows, the 510 condition alone in a rule,
// minimum values of the actions, every list asked for again after a change and a wait window
// while an association is confirmed by the links answer.
class frmCadEventoQb900 : public frmCadEventoAbstract
{
    Q_OBJECT

public:
    frmCadEventoQb900(QWidget* parent, cliConf* conf);
    ~frmCadEventoQb900() override;

    // The actions text after the minimum checks: (failed, text).
    QPair<bool, QString> montarAcaoEvento();

public slots:
    void fecharJanelaAguardeYmr();
    // A refusal of this window's association or links request ends the wait.
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString erro);

    // answers
    void getAssociacaoEventoVeiculoQb900Ok(uint16_t nrTicket);

signals:
    // requests
    void inserirEventoQb900(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoQb900(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoQb900(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosQb900(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getMensagensKx71(QObject* solicitante);
    void getAreasQb900(QObject* solicitante);
    void getPontosReferenciaQb900(QObject* solicitante);
    void getEventosEntidadeQb900(QObject* solicitante);
    void getGrupoComandoQb900(QObject* solicitante, uint32_t grcooid);
    void getLayoutAcaoEmbarcadaQb900(QObject* solicitante);
    void getAssociacaoEventoVeiculoQb900(QObject* solicitante);
    void getPontosReferenciaEmbarcadosYmr(QObject* solicitante);

protected:
    void pedirAbertura() override;
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
    void aposAssociar() override;
    void aposExcluir() override;
    void aoLimpar() override;
    bool podeAdicionarEvento() override;
    bool podeSalvar() override;
    bool montarAcoes(QString* acao) override;
    QList<QStringList> tiposCondicao() override;
    QList<QStringList> tiposAcao() override;
    QList<int> codigosForaDaAcao() const override;
    QList<int> codigosForaDaCondicao() const override;
    sFrameEventoItemAbstract* criarLinha(QFrame* pai, int tipo) override;
    void aposAdicionarEvento(sFrameEventoItemAbstract* linha) override;
    void aposRemoverEvento() override;

private:
    // When the lists are asked for again: each drops its part of the cache first and asks in
    // its own order.
    enum class Recarga { Abertura, Salvar, Excluir, Associar };
    void recarregar(Recarga tipo);
};

#endif
