#ifndef FRMSELECIONARVEICULOS_H
#define FRMSELECIONARVEICULOS_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/dadosveiculo.h"

namespace Ui {
class dlgSelecionarVeiculos;
}

class QListWidget;
class cliConf;

// Vehicle picker of the embark dialogs: the cached vehicles that suit the object, six
// filters, a list of chosen vehicles and the embark and disembark confirmations. The
// owner reads the chosen ids when embarcar() or desembarcar() is emitted.
class frmSelecionarVeiculos : public QDialog
{
    Q_OBJECT

public:
    // Kind 0 lists the vehicles of model 0, kind 1 the onboard computers.
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& objeto, uint32_t tipo,
                          uint16_t mascaraSerial);
    // Vehicles of the given equipment models, of the classes that carry them.
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& objeto, const QList<int>& modelos,
                          uint16_t mascaraSerial);
    ~frmSelecionarVeiculos() override;

    void reiniciar();
    void carregarVeiculos();
    QList<uint32_t> getVeiculosSelecionados() const { return selecionados; }
    // What an embark acts on, asked of the owner right before the question: false (after
    // the owner's own notice) with nothing picked, else the record's id and name, which the
    // question names. Without it the question names only the kind of object.
    using Registro = std::function<bool(uint32_t* id, QString* nome)>;
    void setRegistro(Registro r) { registro = std::move(r); }
    // The record the last confirmed embark named, for the owner when embarcar() comes.
    uint32_t getRegistroConfirmado() const { return registroConfirmado; }
    void habilitarBotoes(bool habilitar);
    void modoSelecao();
    void setValidadorFiltros(int tamanhoMaximo, const QString& padrao);

public slots:
    void show();

signals:
    void embarcar();
    void desembarcar();

private slots:
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnLimpar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnDeselecionar_clicked();

private:
    void iniciar();
    bool serve(const dadosVeiculo& v) const;
    void adicionarItem(QListWidget* lista, const dadosVeiculo& v);
    // True when vehicles are chosen and the operator confirmed the question (rich text).
    bool confirmar(const QString& vazio, const QString& pergunta);
    void limparFiltros();

    Ui::dlgSelecionarVeiculos* form;
    cliConf* conf;
    QString objeto;
    uint32_t tipo = 0;
    uint16_t mascaraSerial = 0;
    QList<int> modelos;
    QList<dadosVeiculo> carregados;
    QList<uint32_t> selecionados;
    Registro registro;
    uint32_t registroConfirmado = 0;
};

#endif
