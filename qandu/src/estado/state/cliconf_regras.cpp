// Readable sentences of the compact alert-rule texts: items of three tokens (code,
// letter, value) separated by single spaces, "^" standing for a space in a value.
#include "state/cliconf.h"

#include <QTimeZone>

#include "cache/dados.h"

namespace {

char primeiraLetra(const QString& token)
{
    return token.isEmpty() ? '\0' : token.at(0).toLatin1();
}

QString espacos(QString texto)
{
    return texto.replace(QLatin1Char('^'), QLatin1Char(' '));
}

// Shared by the plain and the time-zone variants; fuso is null for the plain one.
QString montarDescricao(cliConf* conf, const QString& texto, bool acao, bool inibicao, const QString* fuso)
{
    QStringList tokens = texto.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const int modo = acao ? 1 : 0;
    QString resultado;
    int i = 0;
    while (tokens.size() - i >= 3) {
        if (!resultado.isEmpty())
            resultado += QLatin1Char(' ') + cliConf::tr("_E_", "joins the items of an alert rule") + QLatin1Char(' ');
        const QString& token = tokens.at(i);
        const QString& letra = tokens.at(i + 1);
        const QString& valor = tokens.at(i + 2);
        i += 3;

        const int codigo = cliConf::codigoDoItem(token);
        if (codigo == 0) {
            resultado += cliConf::tr("Todos os sensores");
            resultado += conf->montarDescricaoValor(primeiraLetra(letra), valor, 2, inibicao);
            continue;
        }
        // An item the catalogue does not know is shown as stored, never as another one.
        bool conhecido = false;
        resultado += conf->descricaoDoCodigo(token, &conhecido);
        if (!conhecido) {
            resultado += QLatin1Char(' ') + letra + QLatin1Char(' ') + valor;
            continue;
        }
        if (codigo == 538) {
            resultado += conf->montarDescricaoCamera(valor);
        } else if (fuso && codigo == 516) {
            resultado += conf->montarDescricaoValor(primeiraLetra(letra), valor, modo, inibicao);
            resultado += QLatin1String(" (");
            resultado += conf->getOffsetTimezone(QTimeZone(fuso->toLatin1()));
            resultado += QLatin1Char(')');
        } else if (codigo == 56 || codigo == 57) {
            resultado += conf->montarDescricaoComposta(letra, valor, acao, inibicao);
        } else {
            resultado += conf->montarDescricaoValor(primeiraLetra(letra), valor, modo, inibicao);
        }
    }
    if (resultado.isEmpty())
        return espacos(texto);
    return espacos(resultado);
}

} // namespace

int cliConf::codigoDoItem(const QString& token)
{
    bool ok = false;
    const uint n = token.toUInt(&ok);
    return ok && n <= 0xFFFF && QString::number(n) == token ? int(n) : -1;
}

QString cliConf::codigoDesconhecido(const QString& token)
{
    return tr("código %1 desconhecido").arg(token);
}

QString cliConf::descricaoDoCodigo(const QString& token, bool* conhecido)
{
    const int codigo = codigoDoItem(token);
    const dadosAtuador a = codigo > 0 ? getAtuador(uint16_t(codigo)) : dadosAtuador();
    const bool sabido = codigo > 0 && a.atuoid == codigo && !a.atudescricao.isEmpty();
    if (conhecido)
        *conhecido = sabido;
    return sabido ? a.atudescricao : codigoDesconhecido(token);
}

QString cliConf::montarDescricaoEvento(const QString& texto, bool acao, bool inibicao)
{
    return montarDescricao(this, texto, acao, inibicao, nullptr);
}

QString cliConf::montarDescricaoEventoTimezone(const QString& texto, bool acao, const QString& fuso, bool inibicao)
{
    return montarDescricao(this, texto, acao, inibicao, &fuso);
}

QString cliConf::montarDescricaoValor(char letra, const QString& valor, int modo, bool inibicao)
{
    // An action on a sensor is an inhibition.
    if (letra == 'E' && modo == 1)
        modo = 2;

    QString ligado;
    QString desligado;
    switch (modo) {
    case 0:
        if (letra == 'E' && inibicao) {
            ligado = tr("INIBIDO");
            desligado = tr("DESINIBIDO");
        } else {
            ligado = tr("ATIVADO");
            desligado = tr("DESATIVADO");
        }
        break;
    case 1:
        ligado = tr("ATIVAR");
        desligado = tr("DESATIVAR");
        break;
    case 2:
        ligado = tr("INIBIR");
        desligado = tr("DESINIBIR");
        break;
    default:
        break;
    }

    const QString primeira = valor.section(QLatin1Char('|'), 0, 0);
    const QString segunda = valor.section(QLatin1Char('|'), 1, 1);
    const QString espaco = QStringLiteral(" ");

    QString texto;
    switch (letra) {
    case 'E':
    case 'L':
    case 'O':
    case 'S':
        // A state other than 0 and 1 is shown as stored.
        if (valor == QLatin1String("0") || valor == QLatin1String("1"))
            texto = espaco + (valor == QLatin1String("1") ? ligado : desligado);
        else
            texto = espaco + QLatin1Char(letra) + espaco + valor;
        break;
    case '<':
        texto = QStringLiteral(" < ") + valor;
        break;
    case 'I':
        texto = QStringLiteral(" = ") + valor;
        break;
    case '$':
    case '%':
    case '=':
    case 'M':
    case 'V':
    case 'X':
    case '^':
        texto = espaco + valor;
        break;
    case 'c':
        texto = espaco + (valor.toLongLong() != 0 ? tr("DENTRO") : tr("FORA"));
        break;
    case 'R':
    case 'r':
        texto = espaco + valor.section(QLatin1Char(','), 0, 0) + espaco
                + (letra == 'r' ? tr("FORA") : tr("DENTRO"));
        break;
    case 'P':
    case 'p': {
        const int virgula = valor.indexOf(QLatin1Char(','));
        const QString nome = virgula < 0 ? valor : valor.mid(virgula + 1);
        texto = espaco + nome + espaco + (letra == 'p' ? tr("FORA") : tr("DENTRO"));
        break;
    }
    case 'y':
        texto = espaco + getGrupoComando(valor.toUInt()).value(1);
        break;
    case 'T': {
        const uint32_t acemoid = valor.toUInt();
        texto = espaco + (acemoid != 0 ? getAcaoEmbarcada(acemoid).value(1) : tr("Desembarcar"));
        break;
    }
    case 'G':
        switch (valor.toInt()) {
        case 1:
            texto = espaco + tr("VALIDO");
            break;
        case 2:
            texto = espaco + tr("INVALIDO");
            break;
        case 3:
            texto = espaco + tr("VIOLADO");
            break;
        default:
            break;
        }
        break;
    case 'F':
        break;
    case '2':
        texto = espaco + segunda;
        break;
    default:
        texto = espaco;
        if (letra != '\0')
            texto += QLatin1Char(letra);
        texto += espaco + primeira;
        break;
    }
    return espacos(texto);
}

QString cliConf::montarDescricaoCamera(const QString& valor)
{
    const QStringList campos = valor.split(QLatin1Char(','), Qt::KeepEmptyParts);
    const QString camera = campos.value(2);
    QString texto = tr(" de ");
    if (camera == QLatin1String("5"))
        texto += tr("todas as cameras, ");
    else
        texto += tr("camera ") + camera + QStringLiteral(", ");
    if (campos.value(5) == QLatin1String("1"))
        texto += tr(" enviar imediatamente");
    else
        texto += tr(" nao enviar imediatamente");
    return texto;
}

QString cliConf::montarDescricaoComposta(const QString& letra, const QString& valor, bool acao, bool inibicao)
{
    const int modo = acao ? 1 : 0;
    if (!valor.contains(QLatin1Char('|')))
        return QStringLiteral(" ") + montarDescricaoValor(primeiraLetra(letra), valor, modo, inibicao);

    const QStringList partes = valor.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    QString a = partes.value(0);
    QString b = partes.value(1);
    if (b.contains(QLatin1Char(','))) {
        QStringList pedacos = b.split(QLatin1Char(','), Qt::KeepEmptyParts);
        b = pedacos.takeFirst();
        a += QLatin1Char(',') + pedacos.join(QString());
    }
    return QStringLiteral(" ") + b + QStringLiteral(" ") + montarDescricaoValor(primeiraLetra(letra), a, modo, inibicao);
}
