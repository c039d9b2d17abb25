#ifndef FRMCADTECLADOWRP8_H
#define FRMCADTECLADOWRP8_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "keypad/frmcadastrolayout.h"

class cliConf;
class QLineEdit;
class QPushButton;
class QTabWidget;

// Wrp8 keyboard layouts: up to four macro texts on each of the keys F0 to F4, kept by
// the service as one text of "key macro text" lines.
class frmCadTecladoWrp8 : public frmCadastroLayout
{
    Q_OBJECT

public:
    frmCadTecladoWrp8(QWidget* parent, cliConf* conf);
    ~frmCadTecladoWrp8() override;

    // Empties the 20 macro boxes; with tudo also the name and the list.
    void limpar(bool tudo = true);
    // The layout text of the 20 macro boxes: "key macro text" lines joined by CR LF,
    // blanks inside a text written as "^" (a stored text left alone as stored); empty when
    // every box is empty.
    QString textoLayout() const;

    QLineEdit* getNome() const { return Nome; }
    // The box of key 1 to 5 and macro 1 to 4.
    QLineEdit* getMacro(int tecla, int macro) const { return macros.value((tecla - 1) * 4 + macro - 1); }
    int getOperacaoPendente() const { return operacaoPendente; }

signals:
    // requests
    void excluirLayoutTecladoWrp8(QObject* solicitante, uint32_t lateoid);
    void getLayoutWrp8(QObject* solicitante);
    void getDetalhesLayoutWrp8(QObject* solicitante, uint32_t oid, QString nome);
    void atualizarTecladoWrp8(QObject* solicitante, uint32_t lateoid, QString latenome, QString msg);
    void buscarVeiculosEmbarcadosWrp8(QObject* solicitante, uint32_t lateoid);
    void embarcarTecladoWrp8(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void desembarcarLayoutWrp8(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> acemoids, QStringList acemnomes,
                         QStringList acemlogins);
    void getDetalhesLayoutWrp8Ok(uint16_t nrTicket, QStringList lstTecla, QStringList lstMacro,
                                 QStringList lstTexto);
    void excluirLayoutWrp8Ok(uint16_t nrTicket);
    void atualizarTecladoWrp8Ok(uint16_t nrTicket, uint32_t oid);
    void buscarVeiculosEmbarcadosWrp8Ok(uint16_t nrTicket, QList<uint32_t> veioids, QStringList placas);
    // A refusal of this window's save, delete or vehicles request gives the dialog back.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    // So does the link giving up on one of them, or on the list.
    void pedidoSemResposta(uint16_t nrTicket, uint16_t nrComando);
    void show();

private slots:
    void Adicionar_clicked();
    void Fechar_clicked();
    void Salvar_clicked();
    void Excluir_clicked();
    void Embarcar_clicked();
    void Desembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem* previous);

private:
    void excluir();
    void atualizar();
    QString listaVeiculos() const;
    bool perguntarWrp8(const QString& texto, const QString& nao);
    void informarWrp8(const QString& texto);
    // The wait for a request of this window ended without its answer.
    void liberarEspera();

    QListWidget* ListaLayouts = nullptr;
    QLineEdit* Nome = nullptr;
    // The stored name of the layout shown, as the list gave it ("^" for its blanks).
    QString nomeDado;
    // Each listed layout's stored name, by id.
    QHash<uint32_t, QString> nomesGuardados;
    QTabWidget* TabelaMensagens = nullptr;
    QPushButton* Embarcar = nullptr;
    QPushButton* Desembarcar = nullptr;
    QList<QLineEdit*> macros;   // F0_1 ... F4_4
    // The stored text of each box the details filled, as stored ("^" for its blanks).
    QHash<const QLineEdit*, QString> textosDados;

    QList<uint32_t> lstVeioids;
    QStringList lstPlacas;
    int operacaoPendente = 0;   // 0 none, 1 delete, 2 save
    uint32_t idVeiculosPedido = 0;
    // The entry the save or delete was asked for, whatever the list holds when its
    // question comes.
    Entrada operada;
};

#endif
