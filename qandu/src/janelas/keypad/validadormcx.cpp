#include "keypad/validadormcx.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

enum class Tipo { Presente, Objeto, Vetor, Texto, Numero };

bool temTipo(const QJsonObject& o, const QString& chave, Tipo tipo)
{
    if (!o.contains(chave))
        return false;
    const QJsonValue v = o.value(chave);
    switch (tipo) {
    case Tipo::Presente: return true;
    case Tipo::Objeto: return v.isObject();
    case Tipo::Vetor: return v.isArray();
    case Tipo::Texto: return v.isString();
    case Tipo::Numero: return v.isDouble();
    }
    return false;
}

struct Chave
{
    const char* nome;
    Tipo tipo;
    const char* falha;
};

// Tests the keys in order; the first miss sets its failure text.
bool conferir(const QJsonObject& o, std::initializer_list<Chave> chaves, QString* erro)
{
    for (const Chave& c : chaves)
        if (!temTipo(o, QLatin1String(c.nome), c.tipo)) {
            *erro = QString::fromLatin1(c.falha);
            return false;
        }
    return true;
}

// Every element of the array, read as an object, holds the keys.
bool conferirElementos(const QJsonArray& a, std::initializer_list<Chave> chaves, QString* erro)
{
    for (const QJsonValue& v : a)
        if (!conferir(v.toObject(), chaves, erro))
            return false;
    return true;
}

} // namespace

bool validadorMcx::validar(QJsonObject documento, QString* erro)
{
    if (documento.isEmpty()) {
        *erro = QStringLiteral("Invalid Json content");
        return false;
    }
    if (!conferir(documento, {{"header", Tipo::Objeto, "header"}}, erro))
        return false;
    const QJsonObject header = documento.value(QLatin1String("header")).toObject();
    if (!validarHeader(header, erro))
        return false;
    if (!conferir(documento, {{"macros", Tipo::Vetor, "macros"}}, erro))
        return false;
    if (header.value(QLatin1String("version")).toDouble(0) < 2100)
        return true;
    for (const QJsonValue& m : documento.value(QLatin1String("macros")).toArray())
        if (!validarMacro(m.toObject(), erro))
            return false;
    return true;
}

bool validadorMcx::validarHeader(QJsonObject header, QString* erro)
{
    return conferir(header,
                    {{"version", Tipo::Presente, "version"},
                     {"name", Tipo::Texto, "name"},
                     {"description", Tipo::Texto, "description"},
                     {"creationDate", Tipo::Texto, "creation date"},
                     {"nMacros", Tipo::Presente, "nMacros"}},
                    erro);
}

bool validadorMcx::validarMacro(QJsonObject macro, QString* erro)
{
    auto objeto = [&](const char* chave) { return macro.value(QLatin1String(chave)).toObject(); };
    auto vetor = [&](const char* chave) { return macro.value(QLatin1String(chave)).toArray(); };

    return conferir(macro,
                    {{"atalho", Tipo::Presente, "atalho"},
                     {"automacao", Tipo::Vetor, "automacao"},
                     {"confirmacao", Tipo::Texto, "confirmacao"},
                     {"dimensions", Tipo::Objeto, "dimensions"}},
                    erro)
           && conferir(objeto("dimensions"),
                       {{"height", Tipo::Numero, "height"},
                        {"width", Tipo::Numero, "width"},
                        {"x", Tipo::Numero, "x"},
                        {"y", Tipo::Numero, "y"}},
                       erro)
           && conferir(macro, {{"fluxoMacros", Tipo::Vetor, "fluxoMacros"}}, erro)
           && conferirElementos(vetor("fluxoMacros"),
                                {{"idMacro", Tipo::Numero, "fluxoMacros -> idMacro"},
                                 {"nome", Tipo::Texto, "fluxoMacros -> nome"},
                                 {"posicao", Tipo::Numero, "fluxoMacros -> posicao"}},
                                erro)
           && conferir(macro,
                       {{"formulario", Tipo::Texto, "formulario"},
                        {"idMacro", Tipo::Presente, "idMacro"},
                        {"informacao", Tipo::Presente, "informacao"},
                        {"nome", Tipo::Texto, "nome"},
                        {"num", Tipo::Presente, "num"},
                        {"position", Tipo::Objeto, "position"}},
                       erro)
           && conferir(objeto("position"),
                       {{"x", Tipo::Numero, "position -> x"}, {"y", Tipo::Numero, "position -> y"}}, erro)
           && conferir(macro,
                       {{"sigla", Tipo::Texto, "sigla"},
                        {"validacoes", Tipo::Presente, "validacoes"},
                        {"violacoes", Tipo::Vetor, "violacoes"}},
                       erro)
           && conferirElementos(vetor("violacoes"),
                                {{"id", Tipo::Numero, "violacoes -> id"},
                                 {"reacao", Tipo::Numero, "violacoes -> reacao"},
                                 {"tempo", Tipo::Numero, "violacoes -> tempo"}},
                                erro);
}
