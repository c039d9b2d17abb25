#ifndef MINISERVIDOR_P_H
#define MINISERVIDOR_P_H

// Inner parts of the globe-viewer feed, shared by its sources only.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/dadosveiculo.h"
#include "core/dadosveiculo_posicao.h"
#include "map/miniservidor.h"

// Words of the running language that the descriptions carry.
struct miniServidor::Palavras
{
    QString sim;
    QString nao;
    QString tracos;
    QString textoLivre;
    QString de;

    bool operator==(const Palavras& o) const
    {
        return sim == o.sim && nao == o.nao && tracos == o.tracos && textoLivre == o.textoLivre && de == o.de;
    }
    bool operator!=(const Palavras& o) const { return !(*this == o); }
};

// The name of a reference point as the client state caches it; a point without a cached
// name leaves its piece out.
struct miniServidor::Nome
{
    bool existe = false;
    QString texto;

    bool operator==(const Nome& o) const { return existe == o.existe && texto == o.texto; }
    bool operator!=(const Nome& o) const { return !(*this == o); }
};

// One vehicle read from the cache for its placemark.
struct miniServidor::VeiculoLido
{
    dadosVeiculo veiculo;
    dadosVeiculo_posicao posicao;
    int alertas = 0;
};

// What changed since the last build, read on the GUI thread; the document takes it on
// the thread that builds.
struct miniServidor::Lote
{
    QVector<VeiculoLido> alterados;
    QVector<uint32_t> removidos;
    QHash<uint32_t, int> alertas;
    QHash<uint32_t, QString> clientes;
    QHash<uint32_t, Nome> pontos;
    Palavras palavras;
    QString diretorio;
};

// A document as built, shared by the answers of its build: the head, one piece per
// placemark and the end, each answer written a stretch at a time.
struct miniServidor::Corpo
{
    std::vector<QByteArray> pecas;
    qint64 tamanho = 0;
    bool copiaGravada = false;

    QByteArray juntar() const;
    bool gravarCopia(const QString& diretorio) const;
};

// The document kept between builds: each vehicle's placemark in UTF-8, with the places
// of the customer, the alert count and the nearest reference point in it, so that none
// of these makes the placemark be written anew. Used by one build at a time.
class miniServidor::Documento
{
public:
    // Takes the changes and returns the whole document; also writes the icon and the
    // copy "veiculos.kml" into the lot's directory.
    std::shared_ptr<const Corpo> montar(const Lote& lote);

private:
    enum Trecho { TrechoCliente, TrechoAlertas, TrechoProximo, TRECHOS };
    struct Placemark
    {
        QByteArray placa;   // UTF-8, the order of the list
        uint32_t veioid = 0;
        uint32_t clioid = 0;
        bool temPonto = false;
        uint32_t ponto = 0;
        int alertas = 0;
        QByteArray texto;
        int inicio[TRECHOS] = {0, 0, 0};
        int tamanho[TRECHOS] = {0, 0, 0};
        // Distance and bearing of the nearest reference point, shown when its name is cached.
        QByteArray proximo;
    };

    void formatar(const VeiculoLido& lido, Placemark& p) const;
    QByteArray trecho(const Placemark& p, Trecho t) const;
    static void trocar(Placemark& p, Trecho t, const QByteArray& novo);

    QHash<uint32_t, Placemark> placemarks;
    std::vector<const Placemark*> ordem;
    bool ordemValida = true;
    QHash<uint32_t, QByteArray> clientes;
    QHash<uint32_t, QByteArray> pontos;   // only the cached names
    Palavras palavras;
    QByteArray de;
};

// What the feed knows of the cached fleet, once asked for: the vehicles of the document
// with their customer, nearest reference point and alert count, and what changed since
// the last build, learnt from the client state's signals. Vehicles are read from the
// cache a slice at a time, so that a build never holds the window long.
class miniServidor::Frota
{
public:
    explicit Frota(cliConf* conf) : conf(conf) {}

    bool ativa() const { return ativada; }
    // Starts following the client state; every cached vehicle is read at the next build.
    void ativar(QObject* contexto);

    // First step of a build: counts, names and words on the GUI thread.
    void iniciar(Lote& lote, const Palavras& palavras);
    // Reads vehicles until the deadline (ns on the timer); true when none is left.
    bool ler(Lote& lote, qint64 prazoNs);
    bool lendo() const { return proximo < paraLer.size(); }
    // Last step: the names of the customers and reference points in use.
    void concluir(Lote& lote);

private:
    struct Ficha
    {
        uint32_t clioid = 0;
        bool temPonto = false;
        uint32_t ponto = 0;
        int alertas = 0;
    };

    void marcarTodos();
    void contarAlertas(Lote& lote);
    void guardar(uint32_t veioid, const Ficha& ficha);
    void esquecer(uint32_t veioid);

    cliConf* conf;
    bool ativada = false;

    // Since the last build.
    QSet<uint32_t> sujos;
    QHash<uint32_t, dadosVeiculo_posicao> posicoes;
    QSet<uint32_t> alertasSujos;
    bool recontar = false;

    // The vehicles of the document and what they use.
    QHash<uint32_t, Ficha> fichas;
    QHash<uint32_t, int> contagens;
    QHash<uint32_t, int> usosCliente;
    QHash<uint32_t, int> usosPonto;
    QHash<uint32_t, QString> clientesDados;
    QHash<uint32_t, Nome> pontosDados;
    Palavras palavrasDadas;
    bool temPalavras = false;

    // The build being read.
    std::vector<uint32_t> paraLer;
    size_t proximo = 0;
    QHash<uint32_t, dadosVeiculo_posicao> posicoesLote;
};

#endif // MINISERVIDOR_P_H
