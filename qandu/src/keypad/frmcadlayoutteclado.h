#ifndef FRMCADLAYOUTTECLADO_H
#define FRMCADLAYOUTTECLADO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Kx61 keypad layout register.
class frmCadLayoutTeclado : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutTeclado(QWidget* parent, cliConf* conf);
    ~frmCadLayoutTeclado() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getLayoutTeclado(QObject* solicitante);
    void excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid);
    void atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome, QStringList lstlatemens,
                                QStringList lstlatedef, QStringList lstlatepreconf);
    void embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid);

public slots:
    // answers
    void getDetalhesLayoutTecladoOk(uint16_t nrTicket, QString latenome, QStringList lstlatemens,
                                    QStringList lstlatedef, QStringList lstlatepreconf);
    void getLayoutTecladoOk(uint16_t nrTicket, QList<uint32_t> lateoids, QStringList latenomes);
    void atualizarLayoutTecladoOk(uint16_t nrTicket, uint32_t lateoid);

private:
    cliConf* conf;
};

#endif
