#ifndef TESTSERVICE_CADASTROSADMIN_H
#define TESTSERVICE_CADASTROSADMIN_H

// Registers of the test service that the administration, driver and driving-time
// requests read and change: branches, driver groups, audio messages, justifications,
// holidays, operator logins, IP profiles, vehicle groups and risk-manager vehicles, with
// the drivers' photos. Generated from a fleet: the same fleet gives the same registers.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace testservice {

struct Frota;

struct FilialCadastro
{
    quint32 filioid = 0;
    QString filinome;
    quint32 filiclioid = 0;
};

struct GrupoMotoristaCadastro
{
    quint32 mogroid = 0;
    QString mogrnome;
    quint32 mogrclioid = 0;
    quint32 mogrexcluido = 0;
};

// Detail of one driver as the register answers it; the list fields stay in the fleet.
struct DetalheMotoristaCadastro
{
    quint8 mototp_mot = 'F';
    quint8 mototp_chave = 'F';
    QString motochave;
    QString motodt_cnhvenc;
    QString motofone;
    QString motocel;
    quint32 motofilioid = 0;
    quint32 motomogroid = 0;
    quint64 motochaveirooid = 0;
    quint32 motosenha = 0;
    quint32 motopaisid = 1;
};

struct ItemCadastro
{
    quint32 id = 0;
    QString nome;
};

struct FeriadoCadastro
{
    quint32 feroid = 0;
    QString fernome;
    quint32 ferfegoid = 0;
    QString ferdt_feriado;       // passed on as it is
};

struct LoginCadastro
{
    quint32 logoid = 0;
    QString login;
    QString nome;
    QString email;
    QString senha;
    quint64 permissao_visualizacao = 0;
    quint64 permissao_comando = 0;
    quint64 permissao_especial = 0;
    QVector<quint32> veiculos;
    QVector<quint32> gruposVeiculos;
};

struct PerfilIpCadastro
{
    quint32 id = 0;
    QString nome;
    QStringList ips;
    QVector<quint32> logins;
};

struct GrupoVeiculosCadastro
{
    quint32 id = 0;
    QString nome;                // sent as UTF-8
    quint32 clioid = 0;
    QVector<quint32> veiculos;
};

struct VeiculoGerenciadoraCadastro
{
    quint32 veigoid = 0;
    QString veigplaca;
    QString veigclinome;
};

struct CadastrosAdmin
{
    QHash<quint32, QByteArray> fotos;              // by driver id; none: no photo
    QVector<FilialCadastro> filiais;
    QVector<GrupoMotoristaCadastro> gruposMotoristas;
    QVector<ItemCadastro> audios;
    QVector<ItemCadastro> justificativas;          // names with accents, sent as UTF-8
    QVector<ItemCadastro> justificativasAusencia;
    QVector<ItemCadastro> gruposFeriados;
    QVector<FeriadoCadastro> feriados;
    QVector<LoginCadastro> logins;
    QVector<PerfilIpCadastro> perfisIp;
    QVector<GrupoVeiculosCadastro> gruposVeiculos;
    QVector<VeiculoGerenciadoraCadastro> veiculosGerenciadora;
    quint32 proximoId = 900001;                    // ids given to inserts
    QHash<quint32, DetalheMotoristaCadastro> detalhesMotoristas;   // by driver id
    // Driving-time rule of each driver group (443 to 445); a group not here is on rule 0.
    QHash<quint32, qint32> regrasGruposMotoristas;

    static CadastrosAdmin gerar(const Frota& frota);

    int indiceLogin(quint32 logoid) const;
    int indiceGrupoVeiculos(quint32 id) const;
};

// A square PNG of one colour, written from the format.
QByteArray pngDe(int lado, quint32 semente);
// The service's rule for counter-passwords: the password reversed, upper case, at most
// 31 characters.
QString contraSenhaDe(const QString& senha);

} // namespace testservice

#endif
