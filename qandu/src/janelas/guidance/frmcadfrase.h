#ifndef FRMCADFRASE_H
#define FRMCADFRASE_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/rotograma.h"

class QLineEdit;
class QListWidget;
class QRadioButton;
class cliConf;

// Custom phrases of the route guidance: the active or the inactive ones, as the service
// lists them, filtered by a text.
class frmCadFrase : public QDialog
{
    Q_OBJECT

public:
    frmCadFrase(QWidget* parent, cliConf* conf);
    ~frmCadFrase() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void apagaFrases(QObject* solicitante, int32_t id);
    void atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase);

public slots:
    // Without view bit 30 the refusal box and false; otherwise the active phrases chosen,
    // the text filter emptied and their list asked. The window is not shown here.
    bool mostra_janela();
    void getFraseOk(uint16_t nrTicket, QList<stFrase> frases);

private:
    // "A" or "I", as chosen.
    QString situacao() const;
    void pedirFrases();

    cliConf* conf;
    QRadioButton* rbAtivas = nullptr;
    QRadioButton* rbInativas = nullptr;
    QLineEdit* edtFiltro = nullptr;
    QListWidget* lstFrases = nullptr;
};

#endif
