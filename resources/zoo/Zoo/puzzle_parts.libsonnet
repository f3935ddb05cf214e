// Written by tools/zoo/draw-animals: each animal's pieces and their centres in drawing pixels.
{
 "Cow": [
  {
   "part": "Cow_1",
   "x": 75.0,
   "y": 74.5
  },
  {
   "part": "Cow_2",
   "x": 225.0,
   "y": 74.5
  },
  {
   "part": "Cow_3",
   "x": 75.0,
   "y": 190.5
  },
  {
   "part": "Cow_4",
   "x": 225.0,
   "y": 190.5
  }
 ],
 "Sheep": [
  {
   "part": "Sheep_1",
   "x": 70.0,
   "y": 79.5
  },
  {
   "part": "Sheep_2",
   "x": 220.0,
   "y": 79.5
  },
  {
   "part": "Sheep_3",
   "x": 70.0,
   "y": 195.5
  },
  {
   "part": "Sheep_4",
   "x": 220.0,
   "y": 195.5
  }
 ],
 "Rabbit": [
  {
   "part": "Rabbit_1",
   "x": 85.0,
   "y": 79.5
  },
  {
   "part": "Rabbit_2",
   "x": 235.0,
   "y": 79.5
  },
  {
   "part": "Rabbit_3",
   "x": 84.5,
   "y": 195.5
  },
  {
   "part": "Rabbit_4",
   "x": 235.0,
   "y": 195.5
  }
 ],
 "Pig": [
  {
   "part": "Pig_1",
   "x": 75.0,
   "y": 74.5
  },
  {
   "part": "Pig_2",
   "x": 225.0,
   "y": 74.5
  },
  {
   "part": "Pig_3",
   "x": 75.0,
   "y": 190.5
  },
  {
   "part": "Pig_4",
   "x": 225.0,
   "y": 190.5
  }
 ],
 "Elephant": [
  {
   "part": "Elephant_1",
   "x": 80.0,
   "y": 74.5
  },
  {
   "part": "Elephant_2",
   "x": 230.0,
   "y": 74.5
  },
  {
   "part": "Elephant_3",
   "x": 80.0,
   "y": 190.5
  },
  {
   "part": "Elephant_4",
   "x": 230.0,
   "y": 190.5
  }
 ],
 "Panda": [
  {
   "part": "Panda_1",
   "x": 85.0,
   "y": 69.5
  },
  {
   "part": "Panda_2",
   "x": 235.0,
   "y": 69.5
  },
  {
   "part": "Panda_3",
   "x": 85.0,
   "y": 185.5
  },
  {
   "part": "Panda_4",
   "x": 235.0,
   "y": 185.5
  }
 ],
 "Tiger": [
  {
   "part": "Tiger_1",
   "x": 75.0,
   "y": 74.5
  },
  {
   "part": "Tiger_2",
   "x": 225.0,
   "y": 74.5
  },
  {
   "part": "Tiger_3",
   "x": 75.0,
   "y": 190.5
  },
  {
   "part": "Tiger_4",
   "x": 225.0,
   "y": 190.5
  }
 ],
 "Bear": [
  {
   "part": "Bear_1",
   "x": 75.0,
   "y": 74.5
  },
  {
   "part": "Bear_2",
   "x": 225.0,
   "y": 74.5
  },
  {
   "part": "Bear_3",
   "x": 75.0,
   "y": 190.5
  },
  {
   "part": "Bear_4",
   "x": 225.0,
   "y": 190.5
  }
 ],
 "Dog": [
  {
   "part": "Dog_1",
   "x": 75.0,
   "y": 74.5
  },
  {
   "part": "Dog_2",
   "x": 225.0,
   "y": 74.5
  },
  {
   "part": "Dog_3",
   "x": 75.0,
   "y": 190.5
  },
  {
   "part": "Dog_4",
   "x": 225.0,
   "y": 190.5
  }
 ],
 "Cat": [
  {
   "part": "Cat_1",
   "x": 75.0,
   "y": 74.5
  },
  {
   "part": "Cat_2",
   "x": 225.0,
   "y": 74.5
  },
  {
   "part": "Cat_3",
   "x": 75.0,
   "y": 190.5
  },
  {
   "part": "Cat_4",
   "x": 225.0,
   "y": 190.5
  }
 ],
 "Parrot": [
  {
   "part": "Parrot_1",
   "x": 90.0,
   "y": 74.5
  },
  {
   "part": "Parrot_2",
   "x": 240.0,
   "y": 74.5
  },
  {
   "part": "Parrot_3",
   "x": 90.0,
   "y": 190.5
  },
  {
   "part": "Parrot_4",
   "x": 240.0,
   "y": 190.5
  }
 ],
 "Hamster": [
  {
   "part": "Hamster_1",
   "x": 90.0,
   "y": 74.5
  },
  {
   "part": "Hamster_2",
   "x": 240.0,
   "y": 74.5
  },
  {
   "part": "Hamster_3",
   "x": 90.0,
   "y": 190.5
  },
  {
   "part": "Hamster_4",
   "x": 240.0,
   "y": 190.5
  }
 ]
}
