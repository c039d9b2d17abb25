#ifndef DADOS_RESUMOOCORRENCIAS_H
#define DADOS_RESUMOOCORRENCIAS_H

// The occurrence summary of the cache kept in memory: per type text and alert id, the count
// of occurrences and the count not yet viewed, as the grouping statement over table
// ocorrencia gives them (see dados_resumoocorrencias.cpp).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class dados;
struct sqlite3;

class dadosResumoOcorrencias
{
public:
    // Valid: the counts are those of the table. Any change the summary has not followed
    // (a rollback, a failed write, a handle given out) makes it invalid until it is made
    // again from the table.
    bool valido() const { return estado == Valido; }
    // The table's values do not fit the summary (written by hand): the readers use the table.
    bool irrepresentavel() const { return estado == Irrepresentavel; }
    void invalidar() { estado = Invalido; }
    // The table is empty.
    void limpar();

    // A group: the type text as stored (textoNulo: NULL) and the alert id (eveoidNulo: NULL).
    struct Grupo
    {
        QByteArray texto;
        bool textoNulo;
        qint64 eveoid;
        bool eveoidNulo;
        bool operator==(const Grupo& o) const
        {
            return eveoid == o.eveoid && textoNulo == o.textoNulo && eveoidNulo == o.eveoidNulo && texto == o.texto;
        }
    };

    // Made from the table: begin, the groups of a grouping of the table, then end.
    void recomecar();
    void marcarIrrepresentavel() { estado = Irrepresentavel; }
    void concluirRecomeco();
    // Counts added to a group (the table's grouping, or a bulk load's own rows).
    void somarGrupo(const Grupo& g, qint64 quantidade, qint64 naoVistas);
    // One occurrence joins (sinal 1) or leaves (sinal -1) its group.
    void somar(const Grupo& g, bool naoVista, int sinal);

    // The rows of the grouping statement: text, count, alert id, count not yet viewed;
    // largest count first, ties by text (NULL first, then by the bytes of the text) and
    // alert id, as SQLite orders them.
    QList<QStringList> linhas() const;
    // True when no occurrence of the (non-NULL) text lacks a viewed date.
    bool visualizada(const QString& texto) const;

    // Handed to SQLite: the pre-update hook follows every row of table ocorrencia that a
    // statement changes; the rollback hook invalidates the summary.
    static void gancho(void* resumo, sqlite3* bd, int operacao, const char* base, const char* tabela,
                       long long chaveAntes, long long chaveDepois);
    static void desfeito(void* resumo);

    struct Contagem
    {
        qint64 quantidade = 0;
        qint64 naoVistas = 0;
    };

private:
    enum Estado { Invalido, Valido, Irrepresentavel };
    Estado estado = Invalido;
    QHash<Grupo, Contagem> grupos;
    // Count not yet viewed per non-NULL text, over its alert ids.
    QHash<QByteArray, qint64> naoVistasPorTexto;
};

uint qHash(const dadosResumoOcorrencias::Grupo& g, uint semente = 0);

// While it lives, a valid summary follows every row the connection's statements change.
class ganchoResumoOcorrencias
{
public:
    explicit ganchoResumoOcorrencias(dados& d);
    ~ganchoResumoOcorrencias();
    ganchoResumoOcorrencias(const ganchoResumoOcorrencias&) = delete;
    ganchoResumoOcorrencias& operator=(const ganchoResumoOcorrencias&) = delete;

private:
    sqlite3* bd;
};

#endif // DADOS_RESUMOOCORRENCIAS_H
