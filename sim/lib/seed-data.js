'use strict';
// The people, widgets and conversations of the demo. Messages are [sender, text, minutes
// ago]; the sender "v" is the visitor, "BOT" the widget's bot, anything else an operator.

const OPERATORS = [
  { au: 'opdemo', name: 'نگار رحیمی', mail: 'demo@nuvaro.local', password: 'demo1234', picture: 'opdemopic', post: 'پشتیبان ارشد' },
  { au: 'opsara', name: 'Sara Karimi', mail: 'sara@nuvaro.local', password: 'sara-demo-77', picture: 'opsarapic', post: 'Support agent' },
  { au: 'opreza', name: 'رضا مرادی', mail: 'reza@nuvaro.local', password: 'reza-demo-77', picture: 'none', post: 'کارشناس فروش' },
];

const SITES = {
  shop: 'https://nova-books.example',
  docs: 'https://docs.nuvaro.example',
  blog: 'https://safarnameh.example',
};

const VISITORS = [
  {
    au: 'vimaryam7q', widget: 'wishop', name: 'مریم حسینی', phone: '09121234567', mail: 'maryam.h@example.com',
    tags: ['مشتری ویژه'], ip: '5.160.12.40', os: 'Android 13', browser: 'Chrome 121', activeOp: '["sales:waiting"]', rating: '5',
    pages: ['/', '/books/boof-e-koor'], department: 'sales',
    earlier: [['/books', 4, 19], ['/books/boof-e-koor', 4, 19], ['/', 1, 22]],
    messages: [['v', 'سلام، وقت بخیر', 42], ['v', 'کتاب «بوف کور» چاپ جدیدش موجود هست؟', 41]],
  },
  {
    au: 'vialireza3', widget: 'wishop', name: 'علی رضایی', phone: '09357654321', mail: '',
    tags: ['پیگیری سفارش'], ip: '2.176.45.9', os: 'Windows 11', browser: 'Firefox 122', activeOp: '["support:opdemo"]', rating: '4',
    pages: ['/', '/orders', '/orders/45821'], department: 'support',
    descr: 'مشتری قدیمی؛ سفارش‌ها را با پست پیشتاز می‌خواهد',
    earlier: [['/', 9, 20], ['/books/shahnameh', 9, 20], ['/cart', 9, 21], ['/orders', 2, 11]],
    messages: [
      ['v', 'سلام، سفارشم هنوز نرسیده', 95], ['opdemo', 'سلام علی جان، کد سفارش رو لطفاً بفرستید', 93],
      ['v', 'کد سفارش ۴۵۸۲۱', 92], ['opdemo', 'ممنون، بررسی کردم؛ بسته امروز تحویل پست شده 🙏', 88],
      ['v', 'عالیه، ممنون از پیگیری', 12],
    ],
  },
  {
    au: 'vinazanin5', widget: 'wishop', name: 'نازنین', phone: '', mail: 'nazanin@example.com',
    tags: [], ip: '37.129.8.200', os: 'iOS 17', browser: 'Safari 17', activeOp: '["sales:opsara"]', rating: '0',
    pages: ['/', '/gift-cards'], department: 'sales',
    messages: [
      ['v', 'کارت هدیه رو میشه برای کسی دیگه ارسال کرد؟', 30], ['opsara', 'بله، موقع خرید ایمیل گیرنده رو وارد کنید.', 27],
      ['v', 'مبلغش رو خودم انتخاب می‌کنم؟', 25],
    ],
  },
  {
    au: 'vicart88ks', widget: 'wishop', name: '', phone: '', mail: '',
    tags: [], ip: '2.180.33.7', os: 'Android 12', browser: 'Samsung Internet', activeOp: '["r7cart00ab:opreza"]', rating: '0',
    pages: ['/books', '/cart'], department: 'r7cart00ab',
    messages: [['v', 'هزینه ارسال به شیراز چقدره؟', 18], ['opreza', 'برای خرید بالای ۵۰۰ هزار تومان ارسال رایگانه.', 16]],
  },
  {
    au: 'vikianmehr', widget: 'wishop', name: 'Kian', phone: '', mail: 'kian.m@example.org',
    tags: ['international'], ip: '85.214.132.117', os: 'macOS 14', browser: 'Chrome 121', activeOp: '["sales:waiting"]', rating: '0',
    pages: ['/en', '/en/shipping'], department: 'sales',
    messages: [['v', 'Hi! Do you ship Persian books to Germany?', 7]],
  },
  {
    au: 'viclosed21', widget: 'wishop', name: 'حمید', phone: '', mail: '',
    tags: [], ip: '151.232.10.4', os: 'Windows 10', browser: 'Edge 121', activeOp: '[]', rating: '5',
    pages: ['/', '/contact'], department: 'support',
    messages: [
      ['v', 'ساعت کاری فروشگاه حضوری چیه؟', 1500], ['opdemo', 'شنبه تا چهارشنبه ۹ تا ۱۷', 1497], ['v', 'ممنون 🌷', 1496],
    ],
  },
  {
    au: 'vispam4400', widget: 'wishop', name: '', phone: '', mail: '',
    tags: ['spam'], ip: '45.95.147.3', os: 'Linux', browser: 'Chrome 120', activeOp: 'blocked', rating: '0',
    pages: ['/'], department: 'sales',
    messages: [['v', 'فروش ویژه فالوور!!! همین حالا پیام بدید', 300]],
  },
  {
    au: 'vibrowse19', widget: 'wishop', name: '', phone: '', mail: '',
    tags: [], ip: '5.119.77.31', os: 'Android 14', browser: 'Chrome 121', activeOp: '[]', rating: '0',
    pages: ['/', '/books/new', '/books/shahnameh'], department: 'sales', messages: [],
  },
  {
    au: 'vijohncart', widget: 'widocs', name: 'John Carter', phone: '+1 555 0134', mail: 'john@acme.example',
    tags: ['wordpress'], ip: '24.48.0.1', os: 'Windows 11', browser: 'Chrome 121', activeOp: '["firstDefault:opdemo"]', rating: '5',
    pages: ['/install', '/install/wordpress'], department: 'firstDefault',
    messages: [
      ['v', 'How do I install the widget on WordPress?', 64], ['opdemo', 'Download the plug-in from the install page and upload it under Plugins → Add New.', 61],
      ['v', 'Done, but I cannot find the settings page.', 58], ['opdemo', 'It is under Settings → Nuvaro. Paste your widget code there.', 57],
      ['v', 'Found it, works now. Thanks!', 55],
    ],
  },
  {
    au: 'viemmadocs', widget: 'widocs', name: 'Emma', phone: '', mail: 'emma@studio.example',
    tags: [], ip: '81.2.69.142', os: 'iOS 17', browser: 'Safari 17', activeOp: '["firstDefault:waiting"]', rating: '0',
    pages: ['/faq', '/faq/mobile'], department: 'firstDefault',
    messages: [['v', 'The chat button does not show on my phone.', 9], ['v', 'On desktop it is fine.', 8]],
  },
  {
    au: 'vilucabot1', widget: 'widocs', name: 'Luca', phone: '', mail: '',
    tags: [], ip: '93.184.216.34', os: 'Ubuntu', browser: 'Firefox 122', activeOp: '["firstDefault:theRobot"]', rating: '0',
    pages: ['/pricing'], department: 'firstDefault',
    messages: [['v', 'Is there a free plan?', 20], ['BOT', 'Yes: every new account starts with a free plan of 50 conversations.', 20]],
  },
  {
    au: 'visophie22', widget: 'widocs', name: 'Sophie', phone: '', mail: 'sophie@example.net',
    tags: ['billing'], ip: '62.210.16.6', os: 'macOS 14', browser: 'Safari 17', activeOp: 'closed', rating: '4',
    pages: ['/billing'], department: 'firstDefault',
    messages: [['v', 'Can I get an invoice with my company name?', 2900], ['opsara', 'Sure, add it under Purchase and billing.', 2890]],
  },
  {
    au: 'viparsa555', widget: 'wiblog', name: 'پارسا', phone: '09191112233', mail: '',
    tags: ['سفر'], ip: '5.202.100.8', os: 'Android 13', browser: 'Chrome 121', activeOp: '["travel:waiting"]', rating: '0',
    pages: ['/', '/yazd'], department: 'travel',
    messages: [['v', 'برای سفر به یزد چه فصلی مناسب‌تره؟', 4]],
  },
  {
    au: 'vihannah31', widget: 'wiblog', name: 'Hannah', phone: '', mail: 'hannah@example.de',
    tags: [], ip: '46.4.33.10', os: 'Windows 11', browser: 'Firefox 122', activeOp: '["travel:opsara"]', rating: '5',
    pages: ['/en/isfahan'], department: 'travel',
    messages: [
      ['v', 'Which bridges in Isfahan are best at night?', 130], ['opsara', 'Khaju and Si-o-se-pol, both lit after sunset.', 126],
    ],
  },
  {
    au: 'visamira77', widget: 'wiblog', name: 'سمیرا', phone: '', mail: 'samira@example.com',
    tags: ['همکاری'], ip: '89.165.2.1', os: 'Windows 10', browser: 'Chrome 121', activeOp: '["travel:opdemo"]', rating: '0',
    pages: ['/about', '/contact'], department: 'travel',
    messages: [
      ['v', 'سلام، برای نوشتن سفرنامه مهمان همکاری می‌کنید؟', 240], ['opdemo', 'سلام سمیرا، بله حتماً. نمونه‌ای از نوشته‌هاتون رو بفرستید.', 236],
      ['v', 'حتماً، تا فردا می‌فرستم', 233],
    ],
  },
];

const OPERATOR_CHAT = [['opsara', 'نگار، مشتری سفارش ۴۵۸۲۱ رو تو پیگیری می‌کنی؟', 90], ['opdemo', 'آره، دارم بررسی می‌کنم 👍', 89]];

// What scripted visitors say, by language.
const LINES = {
  fa: [
    'سلام', 'کسی آنلاین هست؟', 'قیمت این محصول چنده؟', 'ارسال به اصفهان چند روز طول می‌کشه؟', 'ممنون از راهنمایی‌تون',
    'می‌تونم سفارشم رو لغو کنم؟', 'کد تخفیف دارید؟', 'پرداخت در محل دارید؟', 'باشه، صبر می‌کنم', 'یه سوال دیگه هم داشتم',
  ],
  en: [
    'Hello!', 'Is anyone there?', 'How much is shipping?', 'Can I change my order?', 'Thanks for the help',
    'Do you have a discount code?', 'Where can I find my invoice?', 'OK, I will wait', 'One more question', 'Great, thank you!',
  ],
};

const NEW_VISITOR_NAMES = { fa: ['', '', 'آرش', 'لیلا', 'مهسا', 'کاوه'], en: ['', '', 'Olivia', 'Noah', 'Mia', 'Leo'] };

module.exports = { OPERATORS, SITES, VISITORS, OPERATOR_CHAT, LINES, NEW_VISITOR_NAMES };
