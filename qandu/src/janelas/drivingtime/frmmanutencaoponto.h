#ifndef FRMMANUTENCAOPONTO_H
#define FRMMANUTENCAOPONTO_H

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QTableWidgetItem>
#include <QVector>
#include <cstdint>
#include <functional>

#include "core/stjustificativa.h"

namespace Ui {
class frmManutencaoPonto;
}
class cliConf;
class QSplashScreen;

// Time clock of one driver over one period: events grouped into working stretches by grey
// separator rows, and absences. Changes go through the adjustment editor and the absence
// form; the tables show only the service's answers.
class frmManutencaoPonto : public QDialog
{
    Q_OBJECT

public:
    // Date-time cell ordered by the date-time it shows.
    class ItemDataHora : public QTableWidgetItem
    {
    public:
        ItemDataHora(const QDateTime& dataHora, int32_t linha);
        bool operator<(const QTableWidgetItem& outro) const override;
    };

    frmManutencaoPonto(QWidget* parent, uint32_t idMotorista, const QDateTime& dataInicial,
                       const QDateTime& dataFinal, const QString& nomeMotorista, cliConf* conf);
    ~frmManutencaoPonto() override;

    // Now, for an added event; replaced by tests.
    static std::function<QDateTime()> relogio;

    // The event of a table row; null for a separator or an unknown row.
    const stMacroAjustes* macroDaLinha(int linha) const;

signals:
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motoid, QDateTime inicio, QDateTime fim);
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

public slots:
    void getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> lista);
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> lista);
    // Ends the wait when the refused request was this window's.
    void closeLoadScreen(QObject* solicitante);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_lstMascros_itemClicked(QTableWidgetItem* item);
    void on_btnAdicionarAusencia_clicked();
    void on_btnEditarAusencia_clicked();
    void on_btnExcluirAusencia_clicked();
    void on_btnFecharAusencia_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem* item);

private:
    void atualizarListas();
    // Asks the events again; the rows wait for the answer to the last one asked.
    void pedirMacros();
    // An adjustment is unanswered, or accepted and not in the rows yet.
    bool aguardandoGravacao() const;
    // The same for an absence.
    bool aguardandoAusencia() const;
    void seguirAusenciaAtual();
    // exec() of an editor of this window's records.
    int executarEditor(QDialog& editor);
    // The grey cells of a separator, into a row the table already has.
    void inserirSeparador(int linha);
    void seguirLinhaAtual();
    void editarMacro(int modo);
    void abrirEditor(int modo, const stMacroAjustes& macro, const QDateTime& dataHora);
    void editarAusencia(int modo);
    void abrirAusencia(int modo, const stAusencia& ausencia);

    QString nomeMotorista;
    QMap<QString, QString> placas;
    int32_t idMotorista;
    QDateTime dataInicial;
    QDateTime dataFinal;
    QMap<int32_t, stJustificativa> justificativas;
    QMap<int32_t, stMacroAjustes> macrosPorLinha;
    Ui::frmManutencaoPonto* ui;
    QSplashScreen* telaCarregando;
    cliConf* conf;
    QMap<int32_t, stAusencia> ausenciasPorLinha;
    QVector<QDateTime> datasMacros;
    QList<stMacroAjustes> macros;
    // Tickets of the last lists asked (-1: none since a change was accepted); each table
    // lacks an accepted change until its list answers.
    int ticketMacros = -1;
    int ticketAusencias = -1;
    bool macrosVelhas = false;
    bool ausenciasVelhas = false;
    // An editor runs from here: it asks the lists again when it closes.
    bool editorAberto = false;
    // The service accepted the delete of the driver.
    bool motoristaExcluido = false;
    // An absence row was clicked since the buttons were last reset.
    bool ausenciaEscolhida = false;
};

#endif
