/*
 * Holds the game's wording in a table fixed at compile time and looks it up by English text and
 * language code. Each row is keyed by the English text itself, which serves both as the name of
 * the phrase and as its English version, and carries one text for each of the other languages.
 * translation finds the row first and the language second, and answers with an empty view if
 * either is missing. translations hands out the same rows for callers that need to go through
 * them. Nothing here changes at run time, so both may be called at any moment.
 */
#include "app/translations.h"

#include <algorithm>

namespace coralwend::app {
namespace {

// clang-format off
constexpr Translations table[] = {
    // The rating prompt.
    {"Enjoying Coralwend?", {{
        {"es", "¿Te gusta Coralwend?"}, {"fr", "Vous aimez Coralwend ?"}, {"it", "Ti piace Coralwend?"},
        {"de", "Gefällt Ihnen Coralwend?"}, {"pt", "Está gostando do Coralwend?"},
        {"pt-PT", "Está a gostar do Coralwend?"}, {"nl", "Vind je Coralwend leuk?"},
        {"sv", "Gillar du Coralwend?"}, {"da", "Kan du lide Coralwend?"}, {"nb", "Liker du Coralwend?"},
        {"fi", "Pidätkö Coralwendistä?"}, {"ru", "Нравится Coralwend?"}, {"ja", "Coralwendはいかがですか？"},
        {"ko", "Coralwend가 마음에 드시나요?"}, {"zh-Hans", "喜欢 Coralwend 吗？"}, {"zh-Hant", "喜歡 Coralwend 嗎？"},
        {"ar", "هل أعجبك Coralwend؟"},
    }}},
    {"Please support us and encourage continued updates by rating it on the app store", {{
        {"es", "Valórala en la tienda para apoyarnos y ayudarnos a seguir mejorándola"},
        {"fr", "Notez l’appli dans la boutique pour nous soutenir et encourager les mises à jour"},
        {"it", "Valutala nello store per sostenerci e incoraggiare nuovi aggiornamenti"},
        {"de", "Mit einer Bewertung im Store unterstützen Sie uns und weitere Updates"},
        {"pt", "Avalie o app na loja para nos apoiar e incentivar novas atualizações"},
        {"pt-PT", "Avalie a app na loja para nos apoiar e incentivar novas atualizações"},
        {"nl", "Steun ons en nieuwe updates met een beoordeling in de appwinkel"},
        {"sv", "Stöd oss och fler uppdateringar genom att betygsätta appen i butiken"},
        {"da", "Støt os og flere opdateringer ved at bedømme appen i butikken"},
        {"nb", "Støtt oss og flere oppdateringer ved å vurdere appen i butikken"},
        {"fi", "Tue meitä ja tulevia päivityksiä arvioimalla sovellus kaupassa"},
        {"ru", "Оцените игру в магазине: это поддержит нас и выход обновлений"},
        {"ja", "今後のアップデートのために、ストアでの評価で応援してください"}, {"ko", "꾸준히 업데이트할 수 있도록 스토어에서 평가로 응원해 주세요"},
        {"zh-Hans", "请在应用商店评分，支持我们持续更新"}, {"zh-Hant", "請在商店給予評分，支持我們持續更新"},
        {"ar", "ادعمنا وشجّعنا على مواصلة التحديث بتقييم التطبيق في المتجر"},
    }}},
    {"Rate This App", {{
        {"es", "Valorar la app"}, {"fr", "Noter l’appli"}, {"it", "Valuta l’app"},
        {"de", "App bewerten"}, {"pt", "Avaliar o app"}, {"pt-PT", "Avaliar a app"},
        {"nl", "App beoordelen"}, {"sv", "Betygsätt appen"}, {"da", "Bedøm appen"},
        {"nb", "Vurder appen"}, {"fi", "Arvioi sovellus"}, {"ru", "Оценить"}, {"ja", "評価する"},
        {"ko", "앱 평가하기"}, {"zh-Hans", "去评分"}, {"zh-Hant", "前往評分"},
        {"ar", "قيّم التطبيق"},
    }}},
    {"Remind Me Later", {{
        {"es", "Más tarde"}, {"fr", "Plus tard"}, {"it", "Più tardi"}, {"de", "Später erinnern"},
        {"pt", "Lembrar depois"}, {"pt-PT", "Mais tarde"}, {"nl", "Later"}, {"sv", "Påminn senare"},
        {"da", "Senere"}, {"nb", "Senere"}, {"fi", "Myöhemmin"}, {"ru", "Позже"}, {"ja", "あとで"},
        {"ko", "나중에"}, {"zh-Hans", "稍后提醒"}, {"zh-Hant", "稍後提醒"},
        {"ar", "ذكّرني لاحقًا"},
    }}},
    {"No, Thanks", {{
        {"es", "No, gracias"}, {"fr", "Non, merci"}, {"it", "No, grazie"}, {"de", "Nein, danke"},
        {"pt", "Não, obrigado"}, {"pt-PT", "Não, obrigado"}, {"nl", "Nee, bedankt"}, {"sv", "Nej tack"},
        {"da", "Nej tak"}, {"nb", "Nei takk"}, {"fi", "Ei kiitos"}, {"ru", "Нет, спасибо"},
        {"ja", "評価しない"}, {"ko", "괜찮아요"}, {"zh-Hans", "不用了"}, {"zh-Hant", "不用了"},
        {"ar", "لا، شكرًا"},
    }}},

    // The two lines of one caption, so each language keeps its own word order across them.
    {"Puzzle", {{
        {"es", "Ajustes"}, {"fr", "Réglages"}, {"it", "Opzioni"}, {"de", "Puzzle-"}, {"pt", "Ajustes"},
        {"pt-PT", "Opções"}, {"nl", "Puzzel-"}, {"sv", "Pussel-"}, {"da", "Spillets"},
        {"nb", "Puslespill-"}, {"fi", "Palapelin"}, {"ru", "Настройки"}, {"ja", "パズル"}, {"ko", "퍼즐"},
        {"zh-Hans", "拼图"}, {"zh-Hant", "拼圖"},
        {"ar", "إعدادات"},
    }}},
    {"Settings", {{
        {"es", "del puzle"}, {"fr", "du puzzle"}, {"it", "puzzle"}, {"de", "Optionen"},
        {"pt", "do jogo"}, {"pt-PT", "do puzzle"}, {"nl", "opties"}, {"sv", "alternativ"},
        {"da", "indstillinger"}, {"nb", "valg"}, {"fi", "asetukset"}, {"ru", "пазла"}, {"ja", "設定"},
        {"ko", "설정"}, {"zh-Hans", "设置"}, {"zh-Hant", "設定"},
        {"ar", "الأحجية"},
    }}},

    // The settings panel. Its labels stand close together: keep them short.
    {"Save", {{
        {"es", "Guardar"}, {"fr", "Valider"}, {"it", "Salva"}, {"de", "Speichern"}, {"pt", "Salvar"},
        {"pt-PT", "Guardar"}, {"nl", "Opslaan"}, {"sv", "Spara"}, {"da", "Gem"}, {"nb", "Lagre"},
        {"fi", "Tallenna"}, {"ru", "Сохранить"}, {"ja", "保存"}, {"ko", "저장"}, {"zh-Hans", "保存"},
        {"zh-Hant", "儲存"},
        {"ar", "حفظ"},
    }}},
    {"Pieces", {{
        {"es", "piezas"}, {"fr", "pièces"}, {"it", "pezzi"}, {"de", "Teile"}, {"pt", "peças"},
        {"pt-PT", "peças"}, {"nl", "stukjes"}, {"sv", "bitar"}, {"da", "brikker"}, {"nb", "brikker"},
        {"fi", "palaa"}, {"ru", "шт."}, {"ja", "ピース"}, {"ko", "조각"}, {"zh-Hans", "块"}, {"zh-Hant", "片"},
        {"ar", "عدد القطع"},
    }}},
    {"Background:", {{
        {"es", "Fondo:"}, {"fr", "Fond :"}, {"it", "Sfondo:"}, {"de", "Hintergrund:"}, {"pt", "Fundo:"},
        {"pt-PT", "Fundo:"}, {"nl", "Achtergrond:"}, {"sv", "Bakgrund:"}, {"da", "Baggrund:"},
        {"nb", "Bakgrunn:"}, {"fi", "Tausta:"}, {"ru", "Фон:"}, {"ja", "背景:"}, {"ko", "배경:"},
        {"zh-Hans", "背景:"}, {"zh-Hant", "背景:"},
        {"ar", "خلفية:"},
    }}},
    {"Outline:", {{
        {"es", "Contorno:"}, {"fr", "Contours :"}, {"it", "Contorni:"}, {"de", "Umrisse:"},
        {"pt", "Contorno:"}, {"pt-PT", "Contorno:"}, {"nl", "Contouren:"}, {"sv", "Konturer:"},
        {"da", "Omrids:"}, {"nb", "Omriss:"}, {"fi", "Ääriviivat:"}, {"ru", "Линии:"}, {"ja", "ピースの線:"},
        {"ko", "윤곽:"}, {"zh-Hans", "轮廓:"}, {"zh-Hant", "輪廓:"},
        {"ar", "حدود:"},
    }}},
    {"On", {{
        {"es", "Sí"}, {"fr", "Oui"}, {"it", "Sì"}, {"de", "An"}, {"pt", "Sim"}, {"pt-PT", "Sim"},
        {"nl", "Aan"}, {"sv", "På"}, {"da", "Til"}, {"nb", "På"}, {"fi", "Päällä"}, {"ru", "Вкл."},
        {"ja", "オン"}, {"ko", "켬"}, {"zh-Hans", "开"}, {"zh-Hant", "開"},
        {"ar", "تشغيل"},
    }}},
    {"Off", {{
        {"es", "No"}, {"fr", "Non"}, {"it", "No"}, {"de", "Aus"}, {"pt", "Não"}, {"pt-PT", "Não"},
        {"nl", "Uit"}, {"sv", "Av"}, {"da", "Fra"}, {"nb", "Av"}, {"fi", "Pois"}, {"ru", "Выкл."},
        {"ja", "オフ"}, {"ko", "끔"}, {"zh-Hans", "关"}, {"zh-Hant", "關"},
        {"ar", "إيقاف"},
    }}},

    // The parents' gate and the house advert.
    {"Parents", {{
        {"es", "Padres"}, {"fr", "Parents"}, {"it", "Genitori"}, {"de", "Eltern"}, {"pt", "Pais"},
        {"pt-PT", "Pais"}, {"nl", "Ouders"}, {"sv", "Föräldrar"}, {"da", "Forældre"},
        {"nb", "Foreldre"}, {"fi", "Vanhemmille"}, {"ru", "Родителям"}, {"ja", "保護者"}, {"ko", "부모님"},
        {"zh-Hans", "家长"}, {"zh-Hant", "家長"},
        {"ar", "للأهل"},
    }}},
    {"Hold for 3 seconds", {{
        {"es", "Mantén 3 segundos"}, {"fr", "Appuyez 3 secondes"}, {"it", "Premi per 3 secondi"},
        {"de", "3 Sekunden halten"}, {"pt", "Segure 3 segundos"}, {"pt-PT", "Prima 3 segundos"},
        {"nl", "3 sec. vasthouden"}, {"sv", "Håll i 3 sekunder"}, {"da", "Hold i 3 sekunder"},
        {"nb", "Hold i 3 sekunder"}, {"fi", "Paina 3 sekuntia"}, {"ru", "Держите 3 секунды"},
        {"ja", "3秒間長押し"}, {"ko", "3초간 누르세요"}, {"zh-Hans", "按住 3 秒"}, {"zh-Hant", "按住 3 秒"},
        {"ar", "اضغط لمدة 3 ثوان"},
    }}},
    {"Hold to remove notices", {{
        {"es", "Mantén para quitar avisos"}, {"fr", "Maintenez pour masquer"},
        {"it", "Tieni premuto per rimuovere"}, {"de", "Zum Entfernen halten"},
        {"pt", "Segure para tirar os avisos"}, {"pt-PT", "Prima para tirar os avisos"},
        {"nl", "Vasthouden om te verbergen"}, {"sv", "Håll för att ta bort"},
        {"da", "Hold for at fjerne"}, {"nb", "Hold for å fjerne"}, {"fi", "Poista painamalla pitkään"},
        {"ru", "Держите, чтобы убрать"}, {"ja", "長押しでお知らせを消す"}, {"ko", "길게 눌러 알림 지우기"},
        {"zh-Hans", "按住以移除通知"}, {"zh-Hant", "按住以移除通知"},
        {"ar", "اضغط مطولًا للحذف"},
    }}},

    // The parents' screen.
    {"Produced by Wendrik Ostravel", {{
        {"es", "Producido por Wendrik Ostravel"}, {"fr", "Produit par Wendrik Ostravel"},
        {"it", "Prodotto da Wendrik Ostravel"}, {"de", "Produziert von Wendrik Ostravel"},
        {"pt", "Produzido por Wendrik Ostravel"}, {"pt-PT", "Produzido por Wendrik Ostravel"},
        {"nl", "Gemaakt door Wendrik Ostravel"}, {"sv", "Producerad av Wendrik Ostravel"},
        {"da", "Produceret af Wendrik Ostravel"}, {"nb", "Produsert av Wendrik Ostravel"},
        {"fi", "Tuotanto: Wendrik Ostravel"}, {"ru", "Автор: Wendrik Ostravel"},
        {"ja", "制作: Wendrik Ostravel"}, {"ko", "제작: Wendrik Ostravel"},
        {"zh-Hans", "制作: Wendrik Ostravel"}, {"zh-Hant", "製作: Wendrik Ostravel"},
        {"ar", "المطور: Wendrik Ostravel"},
    }}},
    {"Illustrated by Talwyn Brisque", {{
        {"es", "Ilustrado por Talwyn Brisque"}, {"fr", "Illustré par Talwyn Brisque"},
        {"it", "Illustrato da Talwyn Brisque"}, {"de", "Illustriert von Talwyn Brisque"},
        {"pt", "Ilustrado por Talwyn Brisque"}, {"pt-PT", "Ilustrado por Talwyn Brisque"},
        {"nl", "Getekend door Talwyn Brisque"}, {"sv", "Illustrerad av Talwyn Brisque"},
        {"da", "Illustreret af Talwyn Brisque"}, {"nb", "Illustrert av Talwyn Brisque"},
        {"fi", "Kuvitus: Talwyn Brisque"}, {"ru", "Художник: Talwyn Brisque"},
        {"ja", "イラスト: Talwyn Brisque"}, {"ko", "그림: Talwyn Brisque"}, {"zh-Hans", "插画: Talwyn Brisque"},
        {"zh-Hant", "插畫: Talwyn Brisque"},
        {"ar", "الرسومات: Talwyn Brisque"},
    }}},
    {"Full credits:", {{
        {"es", "Créditos:"}, {"fr", "Crédits :"}, {"it", "Riconoscimenti:"}, {"de", "Mitwirkende:"},
        {"pt", "Créditos:"}, {"pt-PT", "Ficha técnica:"}, {"nl", "Colofon:"}, {"sv", "Medverkande:"},
        {"da", "Medvirkende:"}, {"nb", "Medvirkende:"}, {"fi", "Tekijät:"}, {"ru", "Все авторы:"},
        {"ja", "クレジット:"}, {"ko", "만든 사람들:"}, {"zh-Hans", "制作名单:"}, {"zh-Hant", "製作名單:"},
        {"ar", "المساهمون:"},
    }}},
    {"Visit our website for support or suggestions", {{
        {"es", "Ayuda y sugerencias en nuestra web"}, {"fr", "Aide et suggestions sur notre site"},
        {"it", "Aiuto e suggerimenti sul nostro sito"},
        {"de", "Hilfe und Anregungen auf unserer Website"}, {"pt", "Ajuda e sugestões no nosso site"},
        {"pt-PT", "Ajuda e sugestões no nosso site"}, {"nl", "Hulp en suggesties op onze website"},
        {"sv", "Hjälp och förslag på vår webbplats"}, {"da", "Hjælp og forslag på vores hjemmeside"},
        {"nb", "Hjelp og forslag på nettstedet vårt"}, {"fi", "Tuki ja palaute verkkosivuillamme"},
        {"ru", "Помощь и предложения — на нашем сайте"}, {"ja", "サポートやご意見はウェブサイトへ"},
        {"ko", "문의와 제안은 웹사이트에서"}, {"zh-Hans", "访问网站获取帮助或提出建议"}, {"zh-Hant", "造訪網站取得協助或提供建議"},
        {"ar", "زوروا موقعنا للدعم أو الاقتراحات"},
    }}},
    {"More apps from Wendrik Ostravel", {{
        {"es", "Más apps de Wendrik Ostravel"}, {"fr", "Autres applis de Wendrik Ostravel"},
        {"it", "Altre app di Wendrik Ostravel"}, {"de", "Mehr Apps von Wendrik Ostravel"},
        {"pt", "Mais apps de Wendrik Ostravel"}, {"pt-PT", "Mais apps de Wendrik Ostravel"},
        {"nl", "Meer apps van Wendrik Ostravel"}, {"sv", "Fler appar från Wendrik Ostravel"},
        {"da", "Flere apps fra Wendrik Ostravel"}, {"nb", "Flere apper fra Wendrik Ostravel"},
        {"fi", "Lisää sovelluksia: Wendrik Ostravel"}, {"ru", "Другие приложения Wendrik Ostravel"},
        {"ja", "Wendrik Ostravelのほかのアプリ"}, {"ko", "Wendrik Ostravel의 다른 앱"},
        {"zh-Hans", "Wendrik Ostravel 的更多应用"}, {"zh-Hant", "Wendrik Ostravel 的更多 App"},
        {"ar", "تطبيقات أخرى من Wendrik Ostravel"},
    }}},
    {"More art from Talwyn Brisque", {{
        {"es", "Más dibujos de Talwyn Brisque"}, {"fr", "Autres dessins de Talwyn Brisque"},
        {"it", "Altri disegni di Talwyn Brisque"}, {"de", "Mehr Bilder von Talwyn Brisque"},
        {"pt", "Mais arte de Talwyn Brisque"}, {"pt-PT", "Mais arte de Talwyn Brisque"},
        {"nl", "Meer werk van Talwyn Brisque"}, {"sv", "Fler bilder av Talwyn Brisque"},
        {"da", "Flere billeder af Talwyn Brisque"}, {"nb", "Flere bilder av Talwyn Brisque"},
        {"fi", "Lisää kuvia: Talwyn Brisque"}, {"ru", "Другие работы Talwyn Brisque"},
        {"ja", "Talwyn Brisqueのほかの作品"}, {"ko", "Talwyn Brisque의 다른 그림"},
        {"zh-Hans", "Talwyn Brisque 的更多画作"}, {"zh-Hant", "Talwyn Brisque 的更多畫作"},
        {"ar", "رسوم أخرى من Talwyn Brisque"},
    }}},
    {"Please Rate this App", {{
        {"es", "Valora esta app, por favor"}, {"fr", "Merci de noter cette appli"},
        {"it", "Valuta questa app, per favore"}, {"de", "Bitte bewerten Sie diese App"},
        {"pt", "Por favor, avalie este app"}, {"pt-PT", "Por favor, avalie esta app"},
        {"nl", "Beoordeel deze app"}, {"sv", "Betygsätt gärna appen"}, {"da", "Bedøm gerne appen"},
        {"nb", "Vurder gjerne appen"}, {"fi", "Arvioi tämä sovellus"},
        {"ru", "Пожалуйста, оцените приложение"}, {"ja", "アプリを評価してください"}, {"ko", "이 앱을 평가해 주세요"},
        {"zh-Hans", "请为本应用评分"}, {"zh-Hant", "請為本 App 評分"},
        {"ar", "يرجى تقييم التطبيق"},
    }}},
};
// clang-format on

} // namespace

// Gives a view of the rows in the order in which they are written, without copying them. The table
// lasts as long as the program, so the span and the texts reached through it may be kept.
std::span<const Translations> translations() {
    // The span takes its length from the array, whose size follows from its rows, so a new row is
    // included without a count to update.
    return table;
}

// Both arguments must match exactly, with case and punctuation. "Background:" finds a row and
// "Background" does not; "Rate This App" and "Please Rate this App" are two separate keys. An
// English wording changed here must therefore change in the calling code too, as with the five
// strings that showRatingPrompt asks for. No text in the table is empty, so an empty result means
// that there was no match, and the caller has to choose what to show instead. The result points
// into the table's literals, so it stays valid after the arguments are gone.
std::string_view translation(std::string_view key, std::string_view code) {
    // Searches from the top and stops at the first equal key, so a second row with the same
    // English text would never be reached. The row found is part of the table and not a copy,
    // which lets the views returned below outlive this call. The search comes before the look at
    // the language, so an unknown key gives an empty result for "en" as well.
    const auto entry = std::ranges::find(table, key, &Translations::key);
    if (entry == std::end(table))
        return {};
    // The rows list no "en" text, because the key is that text: "Save" with "en" returns "Save".
    // Without this step English would go on to the search below and come back empty. Only the
    // plain code is taken this way; "en-GB" is searched for like any other and finds nothing.
    if (code == "en")
        return entry->key;
    // Codes are compared whole, with no step from a regional code to a broader one. "pt" and
    // "pt-PT" are separate entries: for "Save" they give "Salvar" and "Guardar". "pt-BR" or a bare
    // "zh" finds neither a Portuguese nor a Chinese text, so the caller must bring its code into
    // one of the listed forms first.
    const auto found = std::ranges::find(entry->texts, code, &Translations::Text::code);
    // "On" with "fr" ends here with "Oui", and with an unlisted code such as "pl" it gives the
    // empty view. The text belongs to its row's place in the layout and need not translate the key
    // by itself: in Spanish "Puzzle" gives "Ajustes" and "Settings" gives "del puzle", which make
    // sense only as the two lines of one caption.
    return found == entry->texts.end() ? std::string_view{} : found->text;
}

} // namespace coralwend::app
