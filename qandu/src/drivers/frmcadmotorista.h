#ifndef FRMCADMOTORISTA_H
#define FRMCADMOTORISTA_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Driver register.
class frmCadMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadMotorista(QWidget* parent, cliConf* conf);
    ~frmCadMotorista() override;

    // Back to the state of a window never used.
    void limpar();
    // Shows the chosen driver's password in a box.
    void mostrarSenhaMotorista();
    // Password of the driver chosen in the register.
    void setSenhaEscolhida(const QString& senha) { senhaEscolhida = senha; }

signals:
    // requests
    void getFiliais(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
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

public slots:
    // answers
    void getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImgMapa,
                               bool motoGenerico, uint32_t motopaisid, QString dt_invalidacao);

private:
    cliConf* conf;
    QString senhaEscolhida;
};

#endif
