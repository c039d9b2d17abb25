#ifndef FRMCADMOTORISTA_H
#define FRMCADMOTORISTA_H

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "drivers/stmotorista.h"
#include "ui_dlgCadMotorista.h"

class cliConf;
class QHideEvent;
class QListWidgetItem;

// Driver register: the service's drivers, active or inactive, filtered by name.
class frmCadMotorista : public QDialog, private Ui::dlgCadMotorista
{
    Q_OBJECT

public:
    frmCadMotorista(QWidget* parent, cliConf* conf);
    ~frmCadMotorista() override;

    // Back to the state of a window never used.
    void limpar();
    // The service accepted a password request: shown only for this window's own 216, with
    // the name and password of the details the asking driver's form was opened with; that
    // password is then forgotten. It is held only from the form's "Mostrar senha" on, and
    // while the register stays open.
    void mostrarSenhaMotorista(uint16_t nrTicket);
    // An accepted delete of this window's takes its driver out of the cache.
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);

    // Text of a list item for a row of the list answer.
    static QString textoItem(const QStringList& linha);
    // Filter rule: the text starts or ends with the typed one, case aside.
    static bool passaFiltro(const QString& texto, const QString& filtro);

signals:
    // requests
    void getFiliais(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, QString motonome, uint8_t mototp_mot,
                                   QString motodt_contratacao, uint8_t mototp_chave, QString motochave,
                                   QString mototp_cnh, QString motodt_cnhvenc, QString motofone, QString motocel,
                                   uint32_t motofilioid, uint32_t motomogroid, uint64_t motochaveirooid,
                                   uint32_t motologin, uint32_t motosenha, uint32_t tam_motofoto, QByteArray motofoto,
                                   uint8_t motoGenerico, uint32_t motopaisid, uint32_t inativacao);
    void getDetalheMotorista(QObject* solicitante, uint32_t motooid);
    void excluirCadastroMotorista(QObject* solicitante, uint32_t motooid);
    void exibirSenhaMotorista(QObject* solicitante, uint32_t motooid);
    void getMotoristas(QObject* solicitante);

public slots:
    void show();
    // answers
    void getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImgMapa,
                               bool motoGenerico, uint32_t motopaisid, QString dt_invalidacao,
                               QByteArray fotoIlegivel = QByteArray());

protected:
    // A closed or hidden register forgets the password it held.
    void hideEvent(QHideEvent* evento) override;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_ledFiltroNome_textChanged(const QString& arg1);
    void on_rbAtivo_clicked();
    void on_rbInativo_clicked();
    void on_btnDuplicar_clicked();

private:
    // What a details request was asked for: the form of its answer edits the driver or
    // starts a new one from a copy of it.
    enum class Modo { Editar, Duplicar };
    // Name and password of a driver's details, held for its form's "Mostrar senha".
    struct SenhaPedida
    {
        QString nome;
        uint32_t senha = 0;
    };

    bool ehMeu(uint16_t nrTicket, uint32_t comando) const;
    // The row the buttons act on, or null after the box with this text.
    QListWidgetItem* escolhido(const QString& textoSemSelecao) const;
    // Asks the details of the chosen driver; the mode goes with the request.
    void pedirDetalhe(Modo modo, const QString& textoSemSelecao);
    void abrirFormulario(stMotorista& motorista, bool duplicar, bool conectarSenha);
    void salvar(const stMotorista& motorista);
    void esquecerSenha();

    // Per row of the list, for the name filter: its text, its first and last units folded,
    // and whether the row is hidden; taken again from the list when its rows change.
    struct LinhaFiltro
    {
        LinhaFiltro() = default;
        LinhaFiltro(const QString& texto, bool oculta);
        QString texto;
        uint primeira = ~0u;
        uint ultima = ~0u;
        bool conferir = false;
        bool oculta = false;
    };

    QString nomeClasse;
    cliConf* conf;
    QVector<LinhaFiltro> linhasFiltro;
    // Details requests awaiting their answer, by ticket, with the mode each was asked in.
    QHash<uint16_t, Modo> modoPorPedido;
    // Passwords asked by a form's "Mostrar senha", by driver, until the service accepts.
    QHash<uint32_t, SenhaPedida> senhasPedidas;
    // The driver each delete in flight names, by its ticket.
    QHash<uint16_t, uint32_t> exclusoes;
    // The driver as the form saved it, by the save's ticket: a refused or lost save opens
    // the form again with it.
    QHash<uint16_t, stMotorista> salvos;
    // A write of a driver ended; the service deleted a driver.
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    void motoristaExcluido(const QString& tipo, uint32_t id);
};

#endif
