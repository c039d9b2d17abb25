#include "validadormcx.h"

#include "macro.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

enum class Kind { Any, NumberOrString, String, Array, Object };

struct Rule {
    const char* key;
    Kind kind;
    const char* name;   // reported on failure
};

bool passes(const QJsonObject& object, const Rule& rule)
{
    const QString key = QLatin1String(rule.key);
    if (!object.contains(key))
        return false;
    const QJsonValue value = object.value(key);
    switch (rule.kind) {
    case Kind::Any: return true;
    case Kind::NumberOrString: return value.isDouble() || value.isString();
    case Kind::String: return value.isString();
    case Kind::Array: return value.isArray();
    case Kind::Object: return value.isObject();
    }
    return false;
}

template <size_t N>
bool check(const QJsonObject& object, const Rule (&rules)[N], QString& name)
{
    for (const Rule& rule : rules) {
        if (!passes(object, rule)) {
            name = QString::fromUtf8(rule.name);
            return false;
        }
    }
    return true;
}

const Rule headerRules[] = {
    { "version", Kind::NumberOrString, "version" },
    { "name", Kind::String, "name" },
    { "description", Kind::String, "description" },
    { "creationDate", Kind::String, "creation date" },
    { "nMacros", Kind::Any, "nMacros" },
};

const Rule macroRules[] = {
    { "atalho", Kind::Any, "atalho" },
    { "automacao", Kind::Array, "automacao" },
    { "confirmacao", Kind::String, "confirmacao" },
    { "dimensions", Kind::Object, "dimensions" },
    { "fluxoMacros", Kind::Array, "fluxoMacros" },
    { "formulario", Kind::String, "formulario" },
    { "idMacro", Kind::Any, "idMacro" },
    { "informacao", Kind::Any, "informacao" },
    { "nome", Kind::String, "nome" },
    { "num", Kind::Any, "num" },
    { "position", Kind::Object, "position" },
    { "sigla", Kind::String, "sigla" },
    { "validacoes", Kind::Any, "validacoes" },
    { "violacoes", Kind::Array, "violacoes" },
};

} // namespace

bool validadorMcx::validar(const QJsonObject& document, QString& name)
{
    const QJsonValue header = document.value(QStringLiteral("header"));
    if (!header.isObject()) {
        name = QStringLiteral("header");
        return false;
    }
    if (!validarHeader(header.toObject(), name))
        return false;

    const QJsonValue macros = document.value(QStringLiteral("macros"));
    if (!macros.isArray()) {
        name = QStringLiteral("macros");
        return false;
    }

    // Older documents keep the old macro keys; a version given as text counts as 0 here.
    const QJsonArray lista = macros.toArray();
    if (header.toObject().value(QStringLiteral("version")).toDouble() >= 2100) {
        for (const QJsonValue& macro : lista) {
            if (!validarMacro(macro.toObject(), name))
                return false;
        }
    }
    for (const QJsonValue& macro : lista) {
        if (!validarGeometria(macro.toObject(), name))
            return false;
    }
    return true;
}

bool validadorMcx::validarGeometria(const QJsonObject& macro, QString& name)
{
    static const char* const caixa[][2] = {
        { "dimensions", "x" }, { "dimensions", "y" }, { "dimensions", "width" }, { "dimensions", "height" },
        { "position", "x" },   { "position", "y" },
    };
    for (const auto& par : caixa) {
        const QString chave = QLatin1String(par[0]);
        const QJsonValue v = macro.value(chave).toObject().value(QLatin1String(par[1]));
        // Values that are not numbers read as 0.
        if (v.isDouble() && !Macro::isGeometryInRange(v.toDouble())) {
            name = chave;
            return false;
        }
    }
    return true;
}

bool validadorMcx::validarHeader(const QJsonObject& header, QString& name)
{
    return check(header, headerRules, name);
}

bool validadorMcx::validarMacro(const QJsonObject& macro, QString& name)
{
    return check(macro, macroRules, name);
}
