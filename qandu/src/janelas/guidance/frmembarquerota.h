#ifndef FRMEMBARQUEROTA_H
#define FRMEMBARQUEROTA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/dadosveiculo.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class cliConf;

// Vehicles on which one embedded route is embarked or from which it is removed: the fleet's
// vehicles whose equipment takes such a route, five filters and the chosen list.
class frmEmbarqueRota : public QDialog
{
    Q_OBJECT

public:
    frmEmbarqueRota(QWidget* parent, cliConf* conf, uint32_t oid, const QString& nome, const QString& tolerancia,
                    bool bloqueio, bool sirene, bool buzzer, bool alerta);

    // Equipment that can take an embedded route: models 18 and 22 ...
    static bool modeloCompativel(uint8_t modelo);
    // ... of these classes.
    static bool classeCompativel(uint8_t classe);
    // The vehicles of lista that pass the five filters (case-insensitive substrings, blanks
    // simplified, empty filters skipped); nomeCliente gives a vehicle's customer name.
    template <typename NomeCliente>
    static QList<dadosVeiculo> filtrar(const QList<dadosVeiculo>& lista, const QString& placa, const QString& cliente,
                                       const QString& frota, const QString& grupo, const QString& modelo,
                                       NomeCliente nomeCliente);

signals:
    void embarcar(QObject* solicitante, uint32_t oid, QList<uint32_t> lstVeioid);
    void desembarcar(QObject* solicitante, uint32_t oid, QList<uint32_t> lstVeioid);

public slots:
    void retornoEmbarque();
    QList<uint32_t> getVeiculosSelecionados();

private slots:
    void on_btnFechar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnLimpar_clicked();
    void on_btnDeselecionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_ledtPlaca_returnPressed();

private:
    void montarForm();
    void carregarVeiculos();
    void atualizarBotoes();
    void adicionarItem(QListWidget* lista, const dadosVeiculo& v);

    cliConf* conf;
    uint32_t oid;
    QList<dadosVeiculo> lstVeiculos;
    QList<uint32_t> lstVeioid;

    QLineEdit* edtNome = nullptr;
    QLineEdit* lineEditTolerancia = nullptr;
    QCheckBox* checkBoxBloqueio = nullptr;
    QCheckBox* checkBoxSirene = nullptr;
    QCheckBox* checkBoxBuzzer = nullptr;
    QCheckBox* checkBoxAlerta = nullptr;
    QLineEdit* ledtPlaca = nullptr;
    QLineEdit* ledtGrupo = nullptr;
    QLineEdit* ledtFrota = nullptr;
    QLineEdit* ledtModelo = nullptr;
    QLineEdit* ledtCliente = nullptr;
    QToolButton* btnFiltrar = nullptr;
    QToolButton* btnLimpar = nullptr;
    QListWidget* lstwVeiculos = nullptr;
    QListWidget* lstwVeiculosSelecionados = nullptr;
    QPushButton* btnSelecionar = nullptr;
    QPushButton* btnDeselecionar = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
    QPushButton* btnFechar = nullptr;
};

template <typename NomeCliente>
QList<dadosVeiculo> frmEmbarqueRota::filtrar(const QList<dadosVeiculo>& lista, const QString& placa,
                                             const QString& cliente, const QString& frota, const QString& grupo,
                                             const QString& modelo, NomeCliente nomeCliente)
{
    const QString p = placa.simplified(), c = cliente.simplified(), f = frota.simplified(), g = grupo.simplified(),
                  m = modelo.simplified();
    QList<dadosVeiculo> r;
    for (const dadosVeiculo& v : lista) {
        if (!p.isEmpty() && !v.getPlaca().contains(p, Qt::CaseInsensitive))
            continue;
        if (!c.isEmpty() && !nomeCliente(v.getVeiclioid()).contains(c, Qt::CaseInsensitive))
            continue;
        if (!f.isEmpty() && !v.getVeifrota().contains(f, Qt::CaseInsensitive))
            continue;
        if (!g.isEmpty() && !v.getVeigrupo().contains(g, Qt::CaseInsensitive))
            continue;
        if (!m.isEmpty() && !v.getVeimodelo_marca().contains(m, Qt::CaseInsensitive))
            continue;
        r << v;
    }
    return r;
}

#endif
