#ifndef FRMCADAREAONLINE_H
#define FRMCADAREAONLINE_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "core/rotograma.h"
#include "core/ponto.h"

class QLineEdit;
class QListWidget;
class cliConf;

// Online area register: the areas the service keeps, listed by kind.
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

    // requests
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    void getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout);
    void getAreasYmr(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void excluirAreaYmr(QObject* solicitante, uint32_t areymroid);
    void excluirArea(QObject* solicitante, uint32_t areoid);
    void excluirAreaCircular(QObject* solicitante, uint32_t areymroid);
    void inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome, QString arecdescricao,
                                      double areclatitude, double areclongitude, uint32_t raio, bool arecregra,
                                      uint32_t arecclasse);
    void inserirAtualizarAreaYmr(QObject* solicitante, uint32_t areymroid, QString areymrnome, QString areymrdescricao,
                                 double areymrlatitude1, double areymrlongitude1, double areymrlatitude2,
                                 double areymrlongitude2, bool areymrregra, uint32_t areymrclasse);
    void inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t id, QString arenome, QString aredescricao,
                                          QList<ponto> lstPontos, bool areregra, uint32_t areclasse);
    void getAreaCircular(QObject* solicitante);
    void autenticacaoAreaOnline(QObject* solicitante);

public slots:
    // Shows the window and asks for the Ymr areas; no right is tested.
    void exibir();

    // answers
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>& rotogramasEmbarque);
    void getAreasYmrOk(uint16_t nrTicket);
    void getAreasOk(uint16_t nrTicket);
    void getAreaCircularOk(uint16_t nrTicket);
    void autenticacaoAreaOnlineOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);

private:
    // The rows of one kind of area replaced by these (id, text) pairs.
    void mostrarAreas(int tipo, const QList<QPair<uint32_t, QString>>& areas);

    cliConf* conf;
    QLineEdit* edtFiltro = nullptr;
    QListWidget* lstAreas = nullptr;
    int progresso = 0;
};

#endif
