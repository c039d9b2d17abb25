#include "widgets/esperagravacao.h"

esperaGravacao::esperaGravacao(cliConf* conf, QObject* parent) : QObject(parent), conf(conf)
{
    if (!conf)
        return;
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &esperaGravacao::avaliar);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& t, uint32_t i, int resultado, uint16_t) {
                if (!tipo.isEmpty() && t == tipo && (todos || i == id))
                    emit terminada(i, resultado);
            });
}

QString esperaGravacao::texto()
{
    return tr("Aguardando a resposta do serviço à gravação anterior deste registro.");
}

void esperaGravacao::vigiar(QList<QWidget*> lista)
{
    const bool estavam = desabilitados;
    if (estavam) {
        desabilitados = false;
        for (const Vigiado& v : widgets)
            if (v.widget) {
                v.widget->setEnabled(true);
                v.widget->setToolTip(v.dica);
            }
    }
    widgets.clear();
    for (QWidget* w : lista)
        if (w)
            widgets << Vigiado{QPointer<QWidget>(w), w->toolTip()};
    avaliar();
}

void esperaGravacao::setRegistro(const QString& t, uint32_t i, bool qualquer)
{
    tipo = t;
    id = i;
    todos = qualquer;
    avaliar();
}

void esperaGravacao::limpar()
{
    tipo.clear();
    id = 0;
    todos = false;
    avaliar();
}

bool esperaGravacao::aguardando() const
{
    if (!conf || tipo.isEmpty())
        return false;
    return todos ? conf->gravacoes()->pendenteTipo(tipo) : conf->gravacoes()->pendente(tipo, id);
}

void esperaGravacao::avaliar()
{
    const bool esperar = aguardando();
    if (esperar == desabilitados)
        return;
    desabilitados = esperar;
    for (Vigiado& v : widgets) {
        if (!v.widget)
            continue;
        if (esperar) {
            v.dica = v.widget->toolTip();
            v.widget->setEnabled(false);
            v.widget->setToolTip(texto());
        } else {
            v.widget->setEnabled(true);
            v.widget->setToolTip(v.dica);
        }
    }
}
