#ifndef FRMROTOGRAMAFALADO_H
#define FRMROTOGRAMAFALADO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/acoesembarcadas.h"
#include "core/areaseta.h"
#include "core/rotograma.h"

class QLineEdit;
class QListWidget;
class cliConf;
class frmSelecionarVeiculos;

// Spoken route guidance: the layouts the service keeps.
class frmRotogramaFalado : public QDialog
{
    Q_OBJECT

public:
    frmRotogramaFalado(QWidget* parent, cliConf* conf);
    ~frmRotogramaFalado() override;

    // Back to the state of a window never used.
    void limpar();

    // The layout shown (its groups are those of the last group answer with this layout id,
    // in id order) and the vehicle picker of its embark, not owned.
    void setLayoutAtual(uint32_t idLayout) { layoutAtual = idLayout; }
    void setSelecionarVeiculos(frmSelecionarVeiculos* picker) { selecionarVeiculos = picker; }

    // Filled on each accepted embark: groups of the layout that were not embarked, and the
    // plates of the chosen vehicles without compatible equipment.
    QStringList gruposNaoEmbarcados;
    QStringList veiculosSemEquipamento;

public slots:
    // Without view bit 30 the refusal box; otherwise the window shows and asks for the layouts.
    void exibir();
    // The layouts asked again.
    void updateDadosDeRotograma();

    // answers
    void iuLayoutRotogramaOk(uint32_t id, QString name);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list);
    void getAreasYmrOk(uint16_t nrTicket);
    void getPontosReferenciaOk(uint16_t nrTicket);
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void getAreaSetasOK(QList<areaSeta>& setas);
    void getAreasOk(uint16_t nrTicket);
    void getAreaCircularOk(uint16_t nrTicket);
    void autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void ackGetRotogramas(MapIntStr& layouts);
    void ackGetMensagensRotogramas(MapIntStr& lstEntrada, MapIntStr& lstSaida);
    void ackGetGruposRotograma(GruposRotograma& grupos);
    void iuGrupoOk(grupoRotograma& grupo);

signals:
    // requests
    void getInfoSemParametro(QObject* solicitante, uint16_t comando);
    void iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome);
    void iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome,
                          uint32_t regra);
    void setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae);
    void associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> lstPontos,
                                         QList<uint32_t> lstAreasYmr, QList<uint32_t> lstAreas,
                                         QList<uint32_t> lstAreasCircular);
    void getAreasYmr(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void embarqueRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId, QList<uint32_t> veioids);
    void getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType);
    void getAreas(QObject* solicitante);
    void getAreaCircular(QObject* solicitante);
    void inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas);
    void autenticacaoAreaSetas(QObject* solicitante);

private:
    QList<grupoRotograma> gruposDoLayout() const;

    cliConf* conf;
    QLineEdit* edtFiltro = nullptr;
    QListWidget* lstLayouts = nullptr;
    GruposRotograma grupos;
    uint32_t layoutAtual = 0;
    frmSelecionarVeiculos* selecionarVeiculos = nullptr;
};

#endif
