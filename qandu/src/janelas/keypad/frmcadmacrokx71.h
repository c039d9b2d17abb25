#ifndef FRMCADMACROKX71_H
#define FRMCADMACROKX71_H

#include <QDialog>
#include <QHash>
#include <QString>
#include <cstdint>

#include "core/dadosmacrokx71.h"

class cliConf;
class QListWidget;
class QPushButton;

// Kx71 macro register.
class frmCadMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();
    QListWidget* getLista() const { return lstwLista; }

signals:
    // requests
    void insMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getMacroKx71(QObject* solicitante);
    void delMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getDetalheMacroKx71(QObject* solicitante, uint32_t mtkxoid);

public slots:
    // Opens the window when the operator may see the macros, and asks for them.
    void show();
    // answers
    void insMacroKx71Ok(uint16_t nrTicket, uint32_t mtkxoid);
    void getMacroKx71Ok(uint16_t nrTicket);
    void delMacroOk(uint16_t nrTicket);
    void getDetalheMacroKx71Ok(uint16_t nrTicket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    // The macro as the cache keeps it before a save writes it for its request.
    struct Guardada
    {
        bool existia = false;
        dadosMacroKx71 macro;
        int32_t tipo = 0;
        int32_t sequencia = 0;
    };
    // A save sent: what it sent and what the cache held before.
    struct Envio
    {
        dadosMacroKx71 enviada;
        Guardada guardada;
    };

    // Runs the editor for one macro; true when it was accepted and sent.
    bool criarMacro(uint32_t oid);
    // The editor opened on that name and text.
    bool editarMacro(uint32_t oid, const QString& nome, const QString& macro);
    Guardada macroGuardada(uint32_t oid);
    // Writes macro (its name, texts and fields) as the cache's macro oid, with g's flags; a
    // macro g did not find leaves the cache.
    void reporMacro(uint32_t oid, const Guardada& g, const dadosMacroKx71& macro);
    void gravacaoTerminada(uint32_t oid, int resultado, const Envio& envio);
    // The row of that id, the last one when several.
    void removerLinha(uint32_t oid);
    QPushButton* botao(const QIcon& icone, const QString& texto, const char* nome);

    QString classe;
    cliConf* conf;
    QListWidget* lstwLista = nullptr;
    QHash<uint16_t, Envio> enviadas;
};

#endif
