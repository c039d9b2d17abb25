#ifndef TESTSERVICE_TECLADOS_H
#define TESTSERVICE_TECLADOS_H

// Keypad and onboard registers of the test service, generated from the fleet's seed:
// Kx61, Zolb, AVL, Kx71 and Wrp8 layouts, Kx71 macros and sequences, generic and
// Qb900 embedded actions with their layouts, and what each vehicle has embarked.
// Inserts answer new ids and add rows, deletes remove them, embarks change what a
// vehicle has.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace testservice {

struct Frota;
struct VeiculoFrota;

// Keypad or onboard equipment of a vehicle, which decides what it has embarked.
enum class EquipamentoTeclado { Nenhum, Kx61, Kx71, Avl, Zolb, Wrp8, Qb900 };
EquipamentoTeclado equipamentoTeclado(const VeiculoFrota& v);
// Zolb layouts with macros on F9 only and without macros, appended to the generated ones.
struct CadastrosTeclado;
void semearLayoutsZolb(CadastrosTeclado& c);

struct LayoutKx61
{
    quint32 lateoid = 0;
    QString latenome;
    QStringList textos;     // 15 messages, 15 definitions, 5 preconfigured
};

// Zolb, AVL and Wrp8 layouts share the list shape (id, name, login).
struct LayoutZolb
{
    quint32 oid = 0;
    QString nome;
    QString login;
    QString configuracao;   // "{FFMM<n>:<title>:<n>}" per button
};

struct LayoutAvl
{
    quint32 oid = 0;
    QString nome;
    QString login;
    QStringList textos;     // 64 or more
};

struct CampoKx71
{
    quint32 dtkxoid = 0;
    quint16 tipo = 0;
    quint8 funcao = 0;
    quint16 coluna = 0;
    quint8 obrigatorio = 0;
};

struct MacroKx71
{
    quint32 mtkxoid = 0;
    QString nome;
    QString conteudo;
    QString macro;
    quint8 inicial = 0;
    quint32 tmttoid = 0;
    quint32 sqmoid = 0;
    QVector<CampoKx71> campos;
};

struct MenuKx71
{
    quint32 macro = 0;
    QString nome;
    quint8 pos = 0;
    quint32 prox = 0;
    quint16 atalho = 0;
    quint8 tipo = 0;
    quint32 proxDefault = 0;
    quint8 enviar = 0;
};

struct LayoutKx71
{
    quint32 ltkxoid = 0;
    QString nome;
    quint8 travado = 0;
    QVector<MenuKx71> menus;
};

struct SequenciaKx71
{
    quint32 sqmoid = 0;
    QString nome;
    QString descricao;
    QList<quint32> veiculos;
};

struct TeclaWrp8
{
    quint32 tecla = 0;
    quint32 macro = 0;
    QString texto;          // spaces as '^', as on the wire
};

struct LayoutWrp8
{
    quint32 oid = 0;
    QString nome;           // spaces as '^'
    QString login;
    QVector<TeclaWrp8> teclas;
};

struct AcaoGenerica
{
    quint32 acemoid = 0;
    QString nome;
    QString login;
    std::array<quint8, 4> tempo{};
    std::array<QString, 4> condicao;
    std::array<QString, 4> acao;
};

struct AcaoQb900
{
    quint32 aemoid = 0;
    QString nome;
    quint16 tempo = 0;
    QString condicao;
    QString acao;
};

struct LayoutQb900
{
    quint32 laemoid = 0;
    QString nome;
    QList<quint32> acoes;
};

struct CadastrosTeclado
{
    quint32 semente = 0;
    int veiculos = 0;
    quint32 proximoId = 0;
    QVector<LayoutKx61> kx61;
    QVector<LayoutZolb> zolb;
    QVector<LayoutAvl> avl;
    QVector<MacroKx71> macros;
    QVector<LayoutKx71> kx71;
    QVector<SequenciaKx71> sequencias;
    QVector<LayoutWrp8> wrp8;
    QVector<AcaoGenerica> acoes;
    QVector<AcaoQb900> acoesQb900;
    QVector<LayoutQb900> layoutsQb900;
    QStringList mensagensKx61;
    QStringList mensagensZolb;
    QStringList mensagensKx71;
    // Embarked on each vehicle, by equipment kind; absent: nothing.
    QHash<quint32, quint32> embarcadoKx61, embarcadoZolb, embarcadoAvl, embarcadoKx71, embarcadoWrp8,
        embarcadoAcao, embarcadoQb900;

    static CadastrosTeclado gerar(const Frota& frota);
    quint32 novoId() { return ++proximoId; }
};

} // namespace testservice

#endif
