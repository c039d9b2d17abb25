#ifndef FRMCADLAYOUTTECLADO_H
#define FRMCADLAYOUTTECLADO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "keypad/frmcadastrolayout.h"

class cliConf;
class QLineEdit;
class QPushButton;

// Kx61 keypad layout register: 15 messages, 15 defect texts and 5 preconfigured texts
// under a name.
class frmCadLayoutTeclado : public frmCadastroLayout
{
    Q_OBJECT

public:
    frmCadLayoutTeclado(QWidget* parent, cliConf* conf);
    ~frmCadLayoutTeclado() override;

    QLineEdit* getNome() const { return txtNome; }
    const QList<QLineEdit*>& getMensagens() const { return txtMensagens; }
    const QList<QLineEdit*>& getDefeitos() const { return txtDefeitos; }
    const QList<QLineEdit*>& getPreconfiguradas() const { return txtPreconfiguradas; }
    QPushButton* getBotaoEmbarcar() const { return btnEmbarcar; }

signals:
    // requests
    void getLayoutTeclado(QObject* solicitante);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome, QStringList lstlatemens,
                                QStringList lstlatedef, QStringList lstlatepreconf);
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid);

public slots:
    // Empties the boxes and puts the default texts back.
    void limpar();
    void show();
    // answers
    void getDetalhesLayoutTecladoOk(uint16_t nrTicket, QString latenome, QStringList lstlatemens,
                                    QStringList lstlatedef, QStringList lstlatepreconf);
    void getLayoutTecladoOk(uint16_t nrTicket, QList<uint32_t> lateoids, QStringList latenomes);
    void atualizarLayoutTecladoOk(uint16_t nrTicket, uint32_t lateoid);

private slots:
    void adicionar();
    void editar();
    void salvar();
    void excluir();
    void layoutSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();

private:
    void configurarValidadores();

    QLineEdit* txtNome = nullptr;
    // The stored name the details answer gave.
    QString nomeDado;
    QList<QLineEdit*> txtMensagens;
    QList<QLineEdit*> txtDefeitos;
    QList<QLineEdit*> txtPreconfiguradas;
    QPushButton* btnEmbarcar = nullptr;
};

#endif
