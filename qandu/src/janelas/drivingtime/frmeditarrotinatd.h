#ifndef FRMEDITARROTINATD_H
#define FRMEDITARROTINATD_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/strotinaagendada.h"

namespace Ui {
class frmEditarRotinaTD;
}
class cliConf;
class QCheckBox;
class QComboBox;
class QTableWidgetItem;

// Editor of one monthly driving-time report routine. Sends nothing: an accepted save has
// filled the record its creator owns.
class frmEditarRotinaTD : public QDialog
{
    Q_OBJECT

public:
    frmEditarRotinaTD(QWidget* parent, cliConf* conf, stRotinaAgendada* rotina, QList<stRotinaAgendada>* lista);
    ~frmEditarRotinaTD() override;

    // Next processing date and report period seen from hoje, for processing day p, start
    // day i and end day f (0: not chosen, which gives invalid dates from there on).
    struct Datas
    {
        QDate processamento;
        QDate inicio;
        QDate fim;
    };
    static Datas calcularDatas(const QDate& hoje, int p, int i, int f);
    // The date the labels count from; the current date unless set (invalid: back to it).
    void setDataAtual(const QDate& data);

    // Flag of the journey column at position 1 to 45.
    static uint8_t& colunaJornada(stRotinaAgendada& r, int posicao);
    static uint8_t colunaJornada(const stRotinaAgendada& r, int posicao);

private slots:
    void on_btnCancell_clicked();
    void on_btnSave_clicked();
    void on_twJornadaDiaria_itemChanged(QTableWidgetItem* item);
    void on_cbDiaProc_currentIndexChanged(QString arg1);
    void on_cbDiaIni_currentIndexChanged(QString arg1);
    void on_cbDiaFim_currentIndexChanged(QString arg1);
    void on_cbEventoPDF_stateChanged(int arg1);
    void on_cbEventoCSV_stateChanged(int arg1);
    void on_cbEventoPorMotorista_stateChanged(int arg1);
    void on_rb_marcar_todos_clicked();
    void on_rb_desmarcar_todos_clicked();
    void cb_cliente_alterado(int index);

private:
    void carregarListas();
    void carregarRotina();
    void carregarJornada();
    void atualizarDatas();
    void habilitarPorMotorista();
    void marcarTodos();
    void desmarcarTodos();
    void limparJornadaAnalitica();
    // The boxes of the optional journey columns with their positions.
    QList<QPair<int, QCheckBox*>> caixasColunas() const;
    QList<QCheckBox*> caixasMarcaveis() const;
    bool verificar();
    void preencher();
    // The first report the two routines would both generate; empty when none.
    static QString relatorioRepetido(const stRotinaAgendada& a, const stRotinaAgendada& b);
    bool duplicado();

    Ui::frmEditarRotinaTD* ui;
    stRotinaAgendada* rotina;
    QList<stRotinaAgendada>* lista;
    cliConf* conf;
    int32_t valorPreservado = 0;
    QDate dataAtual;
};

#endif
